// A busy ride recorded headless with --audio-out: the mix never clips, stays under -1 dBFS, is
// heard at a sensible loudness, and recording it changes nothing the game does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "loudness.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the game binary as a child process on a generated script of taps, once writing a WAV and
// once without, then compares the two JSON dumps. The fixture puts the script into a per-process
// temporary folder before each test, and ride() gives each run its own data folder below it, so
// the second ride does not start from the first one's save. The loudness helpers turn the WAV into
// samples and measurements. The last test starts the binary directly with output paths that cannot
// be opened as files.
constexpr double kRide = 60;

// Something on the road tapped every half second, the bar's sounding buttons and the train now and
// then.
void write_script(const fs::path& file) {
    std::ofstream out(file);
    out << "at 1 tap-component PopUp_close_Script\n";
    const char* tags[] = {"car_0",  "kinkyu",  "bus", "work", "car_1",
                          "tyrano", "donguri", "ufo", "tram"};
    int next = 0;
    // Steps of 0.5 are exact in binary, so the times do not drift: 114 taps from 3 to 59.5, or
    // twelve full rounds of the nine tags and six more.
    for (double t = 3; t < kRide; t += 0.5) {
        out << "at " << t << " tap-tag " << tags[next++ % 9] << '\n';
        // next was already raised by the line above. The fourth road tap, at 4.5, is therefore
        // followed by a train tap at 4.6, and the fifth, at 5, by buttons at 5.2 and 5.3. All
        // offsets stay below 0.5, which keeps the script in time order.
        if (next % 4 == 0) {
            out << "at " << t + 0.1 << " tap-tag densha_0\n";
        }
        if (next % 5 == 0) {
            out << "at " << t + 0.2 << " tap-component keiteki_BTN\n";
            out << "at " << t + 0.3 << " tap-component Fumikiri_BTN\n";
        }
    }
}

struct RideRun {
    json dump;
    // Samples, rate and clipped keep these defaults when the ride was not recorded.
    std::vector<float> samples;
    double rate = 0;
    std::size_t clipped = 0;
};

RideRun ride(const fs::path& root, bool record) {
    const std::string name = record ? "recorded" : "silent";
    const fs::path data = root / name;
    fs::create_directories(data);
    std::vector<std::string> arguments{"--headless",
                                       "--scene",
                                       "MainScene",
                                       "--data-dir",
                                       data.string(),
                                       "--assets",
                                       POPPO_ASSETS,
                                       "--seconds",
                                       std::to_string(kRide),
                                       "--seed",
                                       "5",
                                       "--date",
                                       "2027-01-01",
                                       "--script",
                                       (root / "script.txt").string(),
                                       "--dump",
                                       (data / "dump.json").string()};
    if (record) {
        arguments.push_back("--audio-out");
        arguments.push_back((root / "ride.wav").string());
    }
    const e2e::Outcome outcome = e2e::run_program(POPPO_BINARY, arguments, {}, data);
    // A fatal ASSERT needs a function returning void, so failures in here are only noted and the
    // caller still gets a RideRun.
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    RideRun run;
    // With exceptions off, a missing or broken dump becomes a discarded value that the test can
    // check for.
    run.dump = json::parse(e2e::read_all(data / "dump.json"), nullptr, false);
    if (record) {
        EXPECT_TRUE(
            loudness::read_wav((root / "ride.wav").c_str(), run.samples, run.rate, run.clipped));
    }
    return run;
}

class SoundMix : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("poppo-mix-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        write_script(root_ / "script.txt");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(SoundMix, ABusyRideNeverClipsAndRecordingItChangesNothing) {
    const RideRun recorded = ride(root_, true);
    ASSERT_FALSE(recorded.dump.is_discarded());
    // A WAV that could not be read leaves the rate at 0, so this stops the test before the
    // division below.
    ASSERT_EQ(recorded.rate, 44100);
    EXPECT_NEAR(static_cast<double>(recorded.samples.size()) / recorded.rate, kRide, 0.1);

    const loudness::Measure m = loudness::measure(recorded.samples, recorded.rate);
    EXPECT_EQ(recorded.clipped, 0u);
    EXPECT_LE(m.peak_dbfs, -1.0 + 0.01);
    // The loudness is an optional, so it must be known to hold a value before it is dereferenced.
    ASSERT_TRUE(m.integrated_lufs);
    EXPECT_GT(*m.integrated_lufs, -32) << "too little is heard";
    EXPECT_LT(*m.integrated_lufs, -14);

    const json& sounds = recorded.dump["sounds"];
    EXPECT_GT(sounds.value("chuff", 0), 20) << "the train chuffs as it runs";
    EXPECT_GT(sounds.size(), 8u) << "the taps were heard";

    // Same script, seed and date; the audio option is the only difference in how the game is asked
    // to play.
    const RideRun silent = ride(root_, false);
    EXPECT_EQ(silent.dump["sounds"], sounds) << "the same sounds start, recorded or not";
}

TEST_F(SoundMix, ARecordingThatCannotBeWrittenStopsTheRunWithOneLine) {
    // One path is an existing folder, the other lies in a folder that does not exist.
    for (const fs::path& bad : {root_, root_ / "no-such-folder" / "ride.wav"}) {
        const e2e::Outcome outcome =
            e2e::run_program(POPPO_BINARY,
                             {"--headless", "--data-dir", (root_ / "data").string(), "--assets",
                              POPPO_ASSETS, "--frames", "10", "--audio-out", bad.string()},
                             {}, root_);
        EXPECT_EQ(outcome.status, 2) << bad;
        EXPECT_EQ(e2e::lines_of(outcome.err).size(), 1u) << outcome.err;
        EXPECT_NE(outcome.err.find("--audio-out"), std::string::npos) << outcome.err;
    }
}

}  // namespace
