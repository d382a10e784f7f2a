#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "catalogue.h"

namespace assetgen {

using Samples = std::vector<float>;

std::size_t sample_count(double seconds);
double sample_time(std::size_t i);

// Envelopes, as gain at time t in seconds.
double attack_decay(double t, double attack, double decay_time);  // exp decay after attack
double attack_hold_release(double t, double attack, double hold, double release);

// Adds src into dst starting at `at` seconds, growing dst as needed.
void mix_into(Samples& dst, const Samples& src, double at, double gain = 1.0);

// A bell or chime partial set by two-operator FM: bright at the strike, mellow as it rings.
Samples fm_bell(double freq, double ratio, double index, double seconds, double decay_time);

// Two-pole resonant band-pass (RBJ cookbook form), for breath and hiss.
class BandPass {
  public:
    BandPass(double centre_hz, double q);
    float step(float x);

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {
  public:
    explicit LowPass(double cutoff_hz);
    float step(float x);

  private:
    double k_;
    double y_ = 0;
};

// White noise from our own seeded generator.
Samples white_noise(double seconds, std::uint64_t seed);

// Every clip is mastered to one loudness, so that none stands out; the game's mix decides what
// sits lower. A clip shorter than one 400 ms gating block is measured over its whole length.
inline constexpr double kTargetLufs = -20;
inline constexpr double kPeakCeilingDbfs = -1;
// Clips may fall short of the target by this much where their peak would pass the ceiling.
inline constexpr double kLoudnessBand = 1;

// Brings the clip to kTargetLufs (never letting its peak pass kPeakCeilingDbfs) and fades the
// last few milliseconds to avoid a click.
void master(Samples& samples);

// Mono 16-bit PCM at kSampleRate.
void write_wav(const std::filesystem::path& file, const Samples& samples);

}  // namespace assetgen
