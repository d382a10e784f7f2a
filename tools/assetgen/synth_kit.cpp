/*
 * Makes mono clips as float samples at kSampleRate and saves them as WAV. Clips start from
 * fm_bell, white_noise or samples shaped by the envelopes and filters, and mix_into layers them in
 * one buffer. Times are in seconds and become sample counts in sample_count. master measures the
 * whole clip, so it belongs after the last mix and before write_wav.
 */
#include "synth_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "draw_kit.h"
#include "loudness.h"

namespace assetgen {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

std::size_t sample_count(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double sample_time(std::size_t i) {
    return static_cast<double>(i) / kSampleRate;
}

// Climbs in a straight line to 1, then drops to 1/e of its value every decay_time seconds. With an
// attack of 0 the climbing branch is skipped, so nothing divides by zero.
double attack_decay(double t, double attack, double decay_time) {
    if (t < 0) {
        return 0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay_time);
}

double attack_hold_release(double t, double attack, double hold, double release) {
    if (t < 0) {
        return 0;
    }
    if (t < attack) {
        return std::sin(t / attack * std::numbers::pi / 2);
    }
    if (t < attack + hold) {
        return 1;
    }
    const double r = (t - attack - hold) / release;
    return r < 1 ? std::cos(r * std::numbers::pi / 2) : 0;
}

void mix_into(Samples& dst, const Samples& src, double at, double gain) {
    const std::size_t start = sample_count(at);
    // New samples start at zero, so the loop below can add over old and new alike. `at` must not
    // be negative, as the start index is unsigned.
    if (dst.size() < start + src.size()) {
        dst.resize(start + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[start + i] += static_cast<float>(src[i] * gain);
    }
}

Samples fm_bell(double freq, double ratio, double index, double seconds, double decay_time) {
    Samples out(sample_count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        const double env = attack_decay(t, 0.002, decay_time);
        // The envelope scales the modulation depth as well as the volume, so the overtones thin
        // out as the note fades.
        const double mod = index * env * std::sin(kTwoPi * freq * ratio * t);
        out[i] = static_cast<float>(env * std::sin(kTwoPi * freq * t + mod));
    }
    return out;
}

BandPass::BandPass(double centre_hz, double q) {
    const double w = kTwoPi * centre_hz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
}

float BandPass::step(float x) {
    const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values move first, or they would be lost. The state lasts between calls, so each
    // stream needs its own filter, fed in order.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

LowPass::LowPass(double cutoff_hz) : k_(1 - std::exp(-kTwoPi * cutoff_hz / kSampleRate)) {}

float LowPass::step(float x) {
    y_ += k_ * (x - y_);
    return static_cast<float>(y_);
}

Samples white_noise(double seconds, std::uint64_t seed) {
    Rng rng(seed);
    Samples out(sample_count(seconds));
    for (float& s : out) {
        s = static_cast<float>(rng.uniform(-1.0, 1.0));
    }
    return out;
}

void master(Samples& samples) {
    const loudness::Measure m = loudness::measure(samples, kSampleRate);
    // A silent clip is left alone, as no gain could bring it to the target.
    if (m.peak_dbfs <= -150) {
        return;
    }
    const double gain_db = loudness::gain_to(m, kTargetLufs, kPeakCeilingDbfs);
    const auto gain = static_cast<float>(std::pow(10.0, gain_db / 20));
    const std::size_t fade = std::min(samples.size(), sample_count(0.004));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= gain;
        // `left` counts this sample too, so the last one is multiplied by 0; with a fade of 100
        // samples the first faded one gets 99/100.
        const std::size_t left = samples.size() - i;
        if (left <= fade) {
            samples[i] *= static_cast<float>(left - 1) / static_cast<float>(fade);
        }
    }
}

namespace {

void put_u32(std::ofstream& out, std::uint32_t v) {
    const std::array<char, 4> b{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                                static_cast<char>((v >> 16) & 0xFF),
                                static_cast<char>((v >> 24) & 0xFF)};
    out.write(b.data(), 4);
}

void put_u16(std::ofstream& out, std::uint16_t v) {
    const std::array<char, 2> b{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(b.data(), 2);
}

}  // namespace

void write_wav(const std::filesystem::path& file, const Samples& samples) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot write '" + file.string() + "'");
    }
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size omits its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    put_u32(out, 36 + data_bytes);
    out.write("WAVEfmt ", 8);
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // mono
    put_u32(out, kSampleRate);
    put_u32(out, kSampleRate * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    out.write("data", 4);
    put_u32(out, data_bytes);
    for (float s : samples) {
        // Without the clamp, a sample above 1 would wrap to a negative value in 16 bits.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    if (!out.flush()) {
        throw std::runtime_error("cannot write '" + file.string() + "'");
    }
}

}  // namespace assetgen
