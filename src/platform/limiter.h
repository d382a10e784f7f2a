#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// A look-ahead peak limiter: the output never goes beyond `ceiling`. Each sample is let out
// `latency()` samples late; by then the gain has eased down to what the loudest sample within
// that window allows (a held minimum, averaged over the window, so the gain bends instead of
// stepping) and it recovers slowly afterwards.
class Limiter {
  public:
    Limiter(int rate, float ceiling, double lookahead_seconds = 0.0015,
            double release_seconds = 0.08);

    float step(float x);
    std::size_t latency() const { return window_ - 1; }
    // The gain applied to the sample let out last: 1 while nothing is held down.
    float gain() const { return gain_; }

  private:
    std::size_t window_;
    float ceiling_;
    float recover_;  // share of the way back to 1 made in one sample
    std::vector<float> input_;
    std::vector<float> allowed_;   // per sample: the gain that keeps it under the ceiling
    std::vector<float> envelope_;  // the held, recovering gain, averaged into gain_
    double envelope_sum_;
    float held_ = 1;
    float gain_ = 1;
    std::size_t at_ = 0;
};

}  // namespace platform
