// The mixer that every machine's sound goes through: its limiter, its voices, the clips it reads
// and lets go, and the silent stand-in that must keep the same time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/asset_catalog.h"
#include "engine/log.h"
#include "platform/clip_bank.h"
#include "platform/frame_clock.h"
#include "platform/headless/headless_audio.h"
#include "platform/limiter.h"
#include "platform/mixer.h"
#include "platform/mixing_audio.h"
#include "platform/wav_file.h"

namespace {

namespace fs = std::filesystem;

// Built by appending: GCC 12 warns falsely on a literal + std::string here.
std::string named(const char* stem, long number) {
    std::string name(stem);
    name += std::to_string(number);
    return name;
}
using platform::ClipSamples;
using platform::Mixer;

constexpr double kTwoPi = 2 * std::numbers::pi;

// Amplitude is a fraction of full scale, at most 1: anything larger would not fit 16 bits.
ClipSamples tone(double hz, double seconds, double amplitude) {
    ClipSamples out(static_cast<std::size_t>(seconds * Mixer::kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(
            32767 * amplitude * std::sin(kTwoPi * hz * static_cast<double>(i) / Mixer::kRate)));
    }
    return out;
}

// The mixer takes clips by shared pointer, so a clip made in a test lives on for as long as a
// voice holds it.
std::shared_ptr<const ClipSamples> shared(ClipSamples samples) {
    return std::make_shared<const ClipSamples>(std::move(samples));
}

int peak_of(const std::vector<std::int16_t>& mix) {
    int peak = 0;
    for (std::int16_t s : mix) {
        // Widened to int first, since the magnitude of -32768 does not fit 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

// Each call moves the mixer on by that many frames, so calls in a row carry on where the last one
// ended.
std::vector<std::int16_t> render(Mixer& mixer, std::size_t frames) {
    std::vector<std::int16_t> out(frames);
    mixer.render(out);
    return out;
}

TEST(Limiter, NothingItLetsOutGoesBeyondTheCeiling) {
    struct Case {
        const char* signal;
        std::function<float(std::size_t)> at;
    };
    const float ceiling = 0.5f;
    // Different ways to catch a limiter out: a jump with no warning, a level that stays too high,
    // one that creeps over the limit, and peaks that return before the gain has recovered.
    const std::vector<Case> cases{
        {"one huge click", [](std::size_t i) { return i == 300 ? 40.0f : 0.0f; }},
        {"a square wave at four times the ceiling",
         [](std::size_t i) { return (i / 50) % 2 == 0 ? 2.0f : -2.0f; }},
        {"a rising sine",
         [](std::size_t i) {
             return static_cast<float>(i) / 4000.0f *
                    static_cast<float>(std::sin(kTwoPi * 330 * static_cast<double>(i) / 44100));
         }},
        {"bursts closer than the release",
         [](std::size_t i) { return i % 2000 < 30 ? 3.0f : 0.1f; }},
    };
    for (const Case& c : cases) {
        platform::Limiter limiter(44100, ceiling);
        float peak = 0;
        float steepest = 0;  // the largest fall of the gain from one sample to the next
        for (std::size_t i = 0; i < 20000; ++i) {
            // Read before the step, so the difference afterwards is this sample's change alone.
            // Only falls count, because a rising gain gives a negative difference.
            const float before = limiter.gain();
            peak = std::max(peak, std::abs(limiter.step(c.at(i))));
            steepest = std::max(steepest, before - limiter.gain());
        }
        // The small allowance is for float rounding. Together with the next check the peak must
        // lie between 0.45 and 0.5, so silencing the signal would not pass.
        EXPECT_LE(peak, ceiling * 1.0001f) << c.signal;
        EXPECT_GT(peak, ceiling * 0.9f) << c.signal << ": held down far more than needed";
        // A gain that steps is heard as a click of its own.
        EXPECT_LT(steepest, 0.05f) << c.signal;
    }
}

TEST(Limiter, LeavesASoundUnderTheCeilingAsItIsOnlyLater) {
    platform::Limiter limiter(44100, 0.9f);
    std::vector<float> in(4000);
    for (std::size_t i = 0; i < in.size(); ++i) {
        // A peak of 0.8 stays below the ceiling of 0.9, so the gain has no reason to move.
        in[i] = 0.8f * static_cast<float>(std::sin(kTwoPi * 440 * static_cast<double>(i) / 44100));
    }
    std::vector<float> out;
    for (float x : in) {
        out.push_back(limiter.step(x));
    }
    // The limiter holds samples back to see a peak coming. Each output is therefore compared with
    // the input that many samples earlier, and the first outputs, which have no such input, are
    // passed over.
    const std::size_t late = limiter.latency();
    ASSERT_GT(late, 0u);
    for (std::size_t i = late; i < out.size(); ++i) {
        ASSERT_FLOAT_EQ(out[i], in[i - late]) << i;
    }
}

TEST(Mixer, ManyLoudClipsTogetherStayUnderTheCeilingAndNeverClip) {
    Mixer mixer;
    // Takes every voice the mixer has, each at full volume and at its own pitch, so the sum goes
    // far over the limit. A returned 0 would mean that no voice was free.
    for (std::size_t v = 0; v < Mixer::kVoices; ++v) {
        ASSERT_NE(
            mixer.start(shared(tone(200 + 37.0 * static_cast<double>(v), 1.0, 1.0)), false, 1.0f),
            0u);
    }
    const std::vector<std::int16_t> mix = render(mixer, Mixer::kRate);
    const int ceiling = static_cast<int>(std::lround(Mixer::kCeiling * 32767));
    // One step of allowance for rounding to whole numbers.
    EXPECT_LE(peak_of(mix), ceiling + 1);
    EXPECT_GT(peak_of(mix), ceiling * 9 / 10) << "the mix is not simply turned down";
    EXPECT_EQ(std::count_if(mix.begin(), mix.end(),
                            [](std::int16_t s) { return s >= 32767 || s <= -32767; }),
              0);
}

TEST(Mixer, AQuietClipComesThroughWithTheHeadroomAndItsGainOnly) {
    Mixer mixer;
    mixer.start(shared(tone(500, 0.5, 0.25)), false, 0.5f);
    // The 200 frames beyond the clip let the part that the limiter holds back come out too.
    const std::vector<std::int16_t> mix = render(mixer, Mixer::kRate / 2 + 200);
    // 32767 * 0.25 * 0.5 is about 4096, then scaled by the headroom. The limiter must add nothing
    // of its own at this level.
    const double expected = 32767 * 0.25 * 0.5 * Mixer::kHeadroom;
    EXPECT_NEAR(peak_of(mix), expected, 2);
}

TEST(Mixer, VoicesEndWithTheirClipLoopsGoOnAndAFullMixerDropsTheNewcomer) {
    Mixer mixer;
    const engine::VoiceId once = mixer.start(shared(ClipSamples(1000, 100)), false, 1.0f);
    const engine::VoiceId loop = mixer.start(shared(ClipSamples(300, 100)), true, 1.0f);
    // 999 of the 1000 samples leave the voice playing, and one more ends it: the end is exact to
    // the sample.
    render(mixer, 999);
    EXPECT_TRUE(mixer.playing(once));
    render(mixer, 1);
    EXPECT_FALSE(mixer.playing(once)) << "ends on its last sample";
    // More than sixteen rounds of the 300-sample clip, so the loop has wrapped many times.
    render(mixer, 5000);
    EXPECT_TRUE(mixer.playing(loop));
    mixer.stop(loop);
    EXPECT_FALSE(mixer.playing(loop));
    // With both voices gone, all places are free for the next part, which fills them exactly.
    EXPECT_EQ(mixer.sounding(), 0u);

    std::vector<engine::VoiceId> voices;
    for (std::size_t v = 0; v < Mixer::kVoices; ++v) {
        voices.push_back(mixer.start(shared(ClipSamples(1000, 1)), false, 1.0f));
    }
    // The refusal is the value 0, and the voices already sounding must not be cut off to make
    // room.
    EXPECT_EQ(mixer.start(shared(ClipSamples(1000, 1)), false, 1.0f), 0u);
    EXPECT_TRUE(std::all_of(voices.begin(), voices.end(),
                            [&](engine::VoiceId v) { return mixer.playing(v); }));
}

// A temporary folder of sound files and the manifest entries that go with them. Write the clips
// first and call catalog() after, since the catalog holds only what was written by then.
class SoundFolder : public ::testing::Test {
  protected:
    SoundFolder() : folder_(fs::temp_directory_path() / named("poppo-mixer-", ::getpid())) {
        fs::create_directories(folder_ / "sounds");
    }
    ~SoundFolder() override { fs::remove_all(folder_); }

    // Also enters the clip in the manifest under its name, with a path relative to the folder. A
    // failed ASSERT leaves only this helper, so the test itself runs on.
    void write(const std::string& name, const ClipSamples& samples, int rate = Mixer::kRate) {
        std::string error;
        auto writer = platform::WavWriter::open(folder_ / "sounds" / (name + ".wav"), rate, error);
        ASSERT_TRUE(writer) << error;
        writer->write(samples);
        ASSERT_TRUE(writer->close());
        sounds_[name] = "sounds/" + name + ".wav";
    }

    engine::AssetCatalog catalog() {
        std::string error;
        auto made = engine::AssetCatalog::parse(nlohmann::json{{"version", 1}, {"sounds", sounds_}},
                                                folder_, error);
        EXPECT_TRUE(made) << error;
        return made ? *made : engine::AssetCatalog{};
    }

    fs::path folder_;
    nlohmann::json sounds_ = nlohmann::json::object();
    engine::Log log_;
};

TEST_F(SoundFolder, AWrittenClipReadsBackAndItsHeaderGivesItsLength) {
    const ClipSamples samples = tone(440, 0.3, 0.5);
    write("a", samples);
    std::string error;
    const auto read = platform::read_wav(folder_ / "sounds" / "a.wav", Mixer::kRate, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, samples);
    EXPECT_EQ(platform::wav_frames(folder_ / "sounds" / "a.wav", Mixer::kRate),
              static_cast<std::int64_t>(samples.size()));

    // 22050 samples at 22050 a second last one second, which is 44100 frames at the mixing rate.
    // The length taken from the header must allow for this just as the full read does.
    write("slow", ClipSamples(22050, 1000), 22050);
    const auto doubled = platform::read_wav(folder_ / "sounds" / "slow.wav", Mixer::kRate, error);
    ASSERT_TRUE(doubled) << error;
    EXPECT_EQ(doubled->size(), 44100u) << "read at the mixing rate";
    EXPECT_EQ(platform::wav_frames(folder_ / "sounds" / "slow.wav", Mixer::kRate), 44100);

    // Begins like a WAV file but has no valid chunks after that, so a check of the opening letters
    // alone would not be enough to refuse it.
    std::ofstream(folder_ / "sounds" / "bad.wav") << "RIFF....WAVEjunk";
    EXPECT_FALSE(platform::read_wav(folder_ / "sounds" / "bad.wav", Mixer::kRate, error));
    EXPECT_FALSE(platform::wav_frames(folder_ / "sounds" / "bad.wav", Mixer::kRate));
}

TEST_F(SoundFolder, ClipsAreReadWhenFirstAskedForAndLetGoOnceIdleAndUnheld) {
    write("a", ClipSamples(1000, 7));
    write("b", ClipSamples(2000, 7));
    const engine::AssetCatalog assets = catalog();
    platform::ClipBank bank(assets, Mixer::kRate, log_);
    EXPECT_EQ(bank.held(), 0u);
    // Keeping this pointer plays the part of a voice that is still using the clip.
    auto a = bank.get("a", 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(bank.get("a", 10).get(), a.get()) << "read once";
    // The result is dropped at once, so b is in the bank but held by nobody else.
    bank.get("b", 0);
    // 1000 + 2000 samples of two bytes each.
    EXPECT_EQ(bank.held_bytes(), 6000u) << "16-bit mono";
    EXPECT_FALSE(bank.get("missing", 0));

    // The first number is the present time, the second how long a clip must lie idle. At 99, b has
    // been idle for 99 since time 0 and a for 89 since it was asked for again at 10, both short of
    // 100.
    bank.release_idle(99, 100);
    EXPECT_EQ(bank.held(), 2u) << "neither idle long enough";
    bank.release_idle(200, 100);
    EXPECT_EQ(bank.held(), 1u) << "b was idle and unheld; a is still held by a voice";
    // With the last outside holder gone, the same call as before now lets the clip go.
    a.reset();
    bank.release_idle(200, 100);
    EXPECT_EQ(bank.held(), 0u);
    EXPECT_TRUE(bank.get("a", 300)) << "read again when asked for again";
}

// The silent stand-in decides when a clip has ended as the mixer does, so a rule that waits for
// the end of a sound behaves alike with and without a sound device.
TEST_F(SoundFolder, TheSilentStandInEndsVoicesOnTheSameStepAsTheMixer) {
    // A step of 1/60 second is 735 frames at 44100 a second, so these lengths end just before, on
    // and just after the first step's edge. The clip of 5000 ends in the seventh step, as 6 * 735
    // = 4410 and 7 * 735 = 5145.
    const std::vector<std::size_t> lengths{1, 734, 735, 736, 5000};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        write(named("c", static_cast<long>(i)), ClipSamples(lengths[i], 100));
    }
    const engine::AssetCatalog assets = catalog();
    platform::MixingAudio mixing(assets, log_);
    platform::HeadlessAudio silent;
    platform::FrameClock clock(Mixer::kRate);
    std::vector<engine::VoiceId> mixed, standing_in;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::string asset = named("c", static_cast<long>(i));
        silent.set_length(asset, *platform::wav_frames(assets.sound(asset), Mixer::kRate));
        mixed.push_back(mixing.play({asset, asset}, false, 1.0f));
        standing_in.push_back(silent.play({asset, asset}, false, 1.0f));
    }
    for (int step = 0; step < 12; ++step) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(clock.advance(1.0 / 60)));
        mixing.render(out);
        silent.elapse(1.0 / 60);
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            // Compared after every step and not only at the end, so a voice that ends a step early
            // or late is caught. Twelve steps are 8820 frames, enough for the longest clip.
            EXPECT_EQ(mixing.playing(mixed[i]), silent.playing(standing_in[i]))
                << "clip of " << lengths[i] << " frames, step " << step;
        }
    }
}

}  // namespace
