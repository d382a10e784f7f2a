#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// Loudness as a listener hears it: K-weighted and gated, in LUFS, after the broadcast loudness
// recommendations. Mono only, as every clip and the game's mix are mono.
namespace loudness {

// One second-order section, in direct form I.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x);
};

// The two K-weighting stages (a high shelf for the head, a high pass below ~38 Hz) at `rate`.
std::array<Biquad, 2> k_weighting(double rate);

struct Measure {
    // Gated integrated loudness; empty when the sound is shorter than one 400 ms block or all
    // of it lies under the absolute gate.
    std::optional<double> integrated_lufs;
    // Loudness of the whole sound taken as one block, ungated: what a short clip is heard at.
    double whole_lufs = -200;
    double peak_dbfs = -200;
    // Samples at or beyond full scale; 16-bit samples at ±32767 count as clipped.
    std::size_t clipped = 0;
    double seconds = 0;
};

Measure measure(const std::vector<float>& samples, double rate);

// The gain (dB) that brings a sound to `target_lufs` as heard (gated, or whole when too short for
// that), held where its peak would pass `ceiling_dbfs`.
double gain_to(const Measure& m, double target_lufs, double ceiling_dbfs);

// Reads a 16-bit PCM WAV file (mono, or stereo folded to mono) as floats at full scale ±1.
// False when the file is not one.
bool read_wav(const char* path, std::vector<float>& samples, double& rate, std::size_t& clipped);

}  // namespace loudness
