// The loudness meter the generator masters by and the tests measure with.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "loudness.h"

namespace {

// Checks the loudness meter with synthetic signals whose readings can be worked out by hand. The
// helpers build sample vectors, which go through loudness::measure; its result is compared
// directly or handed on to loudness::gain_to. A sine of amplitude A should read about 20*log10(A)
// - 3.01 LUFS, and the expected values follow from that.
std::vector<float> sine(double hz, double amplitude, double seconds, double rate) {
    std::vector<float> out(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    }
    return out;
}

// Takes a by value, so appending b leaves the caller's vector alone.
std::vector<float> joined(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Loudness, KWeightingAt48kHzIsThePublishedFilter) {
    const auto k = loudness::k_weighting(48000);
    EXPECT_NEAR(k[0].b0, 1.53512485958697, 1e-9);
    EXPECT_NEAR(k[0].b1, -2.69169618940638, 1e-9);
    EXPECT_NEAR(k[0].b2, 1.19839281085285, 1e-9);
    EXPECT_NEAR(k[0].a1, -1.69065929318241, 1e-9);
    EXPECT_NEAR(k[0].a2, 0.73248077421585, 1e-9);
    EXPECT_NEAR(k[1].a1, -1.99004745483398, 1e-9);
    EXPECT_NEAR(k[1].a2, 0.99007225036621, 1e-9);
}

TEST(Loudness, KnownSignalsReadAsTheyShould) {
    struct Case {
        const char* signal;
        std::vector<float> samples;
        double rate;
        double integrated;
    };
    // The last two cases fail if gating breaks: with half the clip near silent, a plain average
    // would read about 3 dB low, near -26. The 0.005 passage sits near -49 LUFS, above the
    // absolute gate at -70, so only the relative gate can drop it.
    const std::vector<Case> cases{
        // A full-scale 997 Hz sine is -3.01 LUFS by definition, at any rate.
        {"full-scale sine, 48 kHz", sine(997, 1.0, 5, 48000), 48000, -3.01},
        {"full-scale sine, 44.1 kHz", sine(997, 1.0, 5, 44100), 44100, -3.01},
        {"sine 20 dB down", sine(997, 0.1, 5, 44100), 44100, -23.01},
        // Silence lies under the absolute gate and does not pull the reading down.
        {"tone then silence", joined(sine(997, 0.1, 5, 44100), std::vector<float>(5 * 44100)),
         44100, -23.01},
        // A passage more than 10 LU under the rest is gated out as well.
        {"loud then much softer", joined(sine(997, 0.1, 5, 44100), sine(997, 0.005, 5, 44100)),
         44100, -23.01},
    };
    for (const Case& c : cases) {
        const loudness::Measure m = loudness::measure(c.samples, c.rate);
        // Stops the test on an empty reading, since the next line dereferences it.
        ASSERT_TRUE(m.integrated_lufs) << c.signal;
        EXPECT_NEAR(*m.integrated_lufs, c.integrated, 0.2) << c.signal;
    }
}

TEST(Loudness, AShortClipHasNoGatedReadingButAWholeOneAndItsPeak) {
    // 0.2 s is shorter than one 400 ms gating block, so integrated_lufs stays empty.
    const loudness::Measure m = loudness::measure(sine(997, 0.5, 0.2, 44100), 44100);
    EXPECT_FALSE(m.integrated_lufs);
    EXPECT_NEAR(m.whole_lufs, -3.01 - 6.02, 0.2);
    EXPECT_NEAR(m.peak_dbfs, -6.02, 0.01);
    EXPECT_EQ(m.clipped, 0u);
    std::vector<float> hot = sine(997, 1.2, 0.2, 44100);
    // Flattens everything beyond full scale, which is over a third of the 8820 samples at
    // amplitude 1.2.
    for (float& s : hot) {
        s = std::fmax(-1.0f, std::fmin(1.0f, s));
    }
    EXPECT_GT(loudness::measure(hot, 44100).clipped, 100u);
}

TEST(Loudness, MasteringMeetsTheTargetUnlessThePeakWouldPassTheCeiling) {
    struct Case {
        const char* sound;
        std::vector<float> samples;
        double gain_db;
    };
    std::vector<float> clicks(44100);
    for (std::size_t i = 0; i < clicks.size(); i += 4410) {
        clicks[i] = 0.5f;  // -6 dBFS peaks, very little energy
    }
    // Expected gain is the target of -20 minus the reading, or the ceiling of -1 minus the peak if
    // that is smaller. The clicks peak at -6.02, so they get 5.02 dB.
    const std::vector<Case> cases{
        {"a loud tone is taken down", sine(997, 1.0, 2, 44100), -20 + 3.01},
        {"a soft tone is brought up", sine(997, 0.01, 2, 44100), -20 + 43.01},
        {"a short one by its whole length", sine(997, 0.1, 0.2, 44100), -20 + 23.01},
        {"a long one by its gated loudness, its silent tail left out",
         joined(sine(997, 0.1, 6, 44100), std::vector<float>(4 * 44100)), -20 + 23.01},
        {"sparse clicks only as far as the ceiling", clicks, -1 + 6.02},
    };
    for (const Case& c : cases) {
        const loudness::Measure m = loudness::measure(c.samples, 44100);
        EXPECT_NEAR(loudness::gain_to(m, -20, -1), c.gain_db, 0.25) << c.sound;
    }
}

}  // namespace
