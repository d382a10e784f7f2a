/*
 * Measures how loud a sound is heard to be and works out the gain that moves it to a target.
 * Samples, which read_wav can supply from a file, pass in order through the two filters from
 * k_weighting; measure then averages their squares over the whole sound and over overlapping
 * blocks, and gates the blocks twice. gain_to needs only the resulting Measure. The filters carry
 * history from sample to sample, so each measurement builds its own pair.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

namespace loudness {

double Biquad::step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older slot takes its value before the newer one is overwritten; swapped, both would hold
    // the same sample.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

// The analogue prototypes behind the published 48 kHz coefficients, so that any rate gets the
// same curve through the bilinear transform.
std::array<Biquad, 2> k_weighting(double rate) {
    std::array<Biquad, 2> stages;
    {
        const double f0 = 1681.974450955533;
        const double gain_db = 3.999843853973347;
        const double q = 0.7071752369554196;
        // The tangent makes up for the frequency warping of the bilinear transform, so the corner
        // stays at f0 whatever the rate.
        const double k = std::tan(std::numbers::pi * f0 / rate);
        const double vh = std::pow(10.0, gain_db / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        Biquad& s = stages[0];
        // With these terms the lowest frequencies pass at gain 1 and the highest at vh, about
        // 1.58.
        s.b0 = (vh + vb * k / q + k * k) / a0;
        s.b1 = 2 * (k * k - vh) / a0;
        s.b2 = (vh - vb * k / q + k * k) / a0;
        s.a1 = 2 * (k * k - 1) / a0;
        s.a2 = (1 - k / q + k * k) / a0;
    }
    {
        const double f0 = 38.13547087602444;
        const double q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * f0 / rate);
        const double a0 = 1 + k / q + k * k;
        Biquad& s = stages[1];
        // 1, -2 and 1 sum to zero, so a constant offset in the samples dies away and adds no
        // loudness.
        s.b0 = 1;
        s.b1 = -2;
        s.b2 = 1;
        s.a1 = 2 * (k * k - 1) / a0;
        s.a2 = (1 - k / q + k * k) / a0;
    }
    return stages;
}

namespace {

constexpr double kOffset = -0.691;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;

double lufs(double mean_square) {
    // Silence has no logarithm, so it gets a floor far below both gates. A mean square of 0.5
    // gives -0.691 - 3.01, about -3.7.
    return mean_square > 0 ? kOffset + 10 * std::log10(mean_square) : -200;
}

}  // namespace

Measure measure(const std::vector<float>& samples, double rate) {
    Measure m;
    m.seconds = static_cast<double>(samples.size()) / rate;
    std::vector<double> squared(samples.size());
    std::array<Biquad, 2> k = k_weighting(rate);
    double peak = 0;
    double sum = 0;
    // read_wav divides by 32768, so the largest positive 16-bit sample arrives just below 1 and a
    // test against 1.0 would miss it.
    constexpr double kFull = 32767.0 / 32768.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = samples[i];
        peak = std::max(peak, std::abs(x));
        if (std::abs(x) >= kFull) {
            ++m.clipped;
        }
        const double y = k[1].step(k[0].step(x));
        squared[i] = y * y;
        sum += squared[i];
    }
    m.peak_dbfs = peak > 0 ? 20 * std::log10(peak) : -200;
    if (!samples.empty()) {
        m.whole_lufs = lufs(sum / static_cast<double>(samples.size()));
    }

    // 400 ms blocks, each starting 100 ms after the one before.
    const auto block = static_cast<std::size_t>(std::lround(0.4 * rate));
    const auto hop = static_cast<std::size_t>(std::lround(0.1 * rate));
    std::vector<double> blocks;
    // Only full blocks count. At 48 kHz a block is 19200 samples and a hop 4800, so one second
    // gives 7 blocks.
    for (std::size_t start = 0; start + block <= squared.size(); start += hop) {
        double s = 0;
        for (std::size_t i = start; i < start + block; ++i) {
            s += squared[i];
        }
        blocks.push_back(s / static_cast<double>(block));
    }
    // Averages the energy of the blocks strictly above the gate, not their LUFS values; empty when
    // none pass, which also avoids dividing by zero.
    auto gated_mean = [&](double gate) {
        double s = 0;
        std::size_t n = 0;
        for (double b : blocks) {
            if (lufs(b) > gate) {
                s += b;
                ++n;
            }
        }
        return n == 0 ? std::optional<double>() : std::optional<double>(s / static_cast<double>(n));
    };
    const std::optional<double> above_absolute = gated_mean(kAbsoluteGate);
    if (!above_absolute) {
        return m;
    }
    // Blocks at -20 and -40 LUFS average to about -23, which puts this gate near -33; the quiet
    // block drops out and the result is -20.
    const std::optional<double> above_relative = gated_mean(lufs(*above_absolute) + kRelativeGate);
    if (above_relative) {
        m.integrated_lufs = lufs(*above_relative);
    }
    return m;
}

double gain_to(const Measure& m, double target_lufs, double ceiling_dbfs) {
    const double heard = m.integrated_lufs.value_or(m.whole_lufs);
    // The smaller gain wins. Heard at -20 with a peak of -3, a target of -16 asks for +4 dB, but a
    // ceiling of -1 allows only +2.
    return std::min(target_lufs - heard, ceiling_dbfs - m.peak_dbfs);
}

namespace {

// Reads little-endian bytes from the highest down: 0x34, 0x12 gives 0x1234. The caller must have
// checked that they lie inside b.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

}  // namespace

bool read_wav(const char* path, std::vector<float>& samples, double& rate, std::size_t& clipped) {
    std::ifstream in(path, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that can't be opened reads as empty and fails here too.
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        return false;
    }
    std::size_t channels = 0;
    std::size_t at = 12;
    bool format_ok = false;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            channels = le(b, body + 2, 2);
            rate = le(b, body + 4, 4);
            format_ok = le(b, body, 2) == 1 && le(b, body + 14, 2) == 16 &&
                        (channels == 1 || channels == 2) && rate > 0;
        } else if (id == "data" && format_ok) {
            // A data chunk that claims more than the file holds is cut to what is there, and the
            // division below drops an incomplete last frame.
            const std::size_t bytes = std::min(size, b.size() - body);
            const std::size_t frames = bytes / (2 * channels);
            samples.assign(frames, 0.0f);
            clipped = 0;
            for (std::size_t f = 0; f < frames; ++f) {
                double sum = 0;
                bool full = false;
                for (std::size_t c = 0; c < channels; ++c) {
                    const auto v =
                        static_cast<std::int16_t>(le(b, body + 2 * (f * channels + c), 2));
                    full = full || v >= 32767 || v <= -32767;
                    sum += v / 32768.0;
                }
                samples[f] = static_cast<float>(sum / static_cast<double>(channels));
                clipped += full ? 1 : 0;
            }
            return true;
        }
        // Chunks are padded to an even length, so a body of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace loudness
