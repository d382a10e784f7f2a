#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

Limiter::Limiter(int rate, float ceiling, double lookahead_seconds, double release_seconds)
    : window_(std::max<std::size_t>(1, static_cast<std::size_t>(lookahead_seconds * rate))),
      ceiling_(ceiling),
      recover_(static_cast<float>(1 - std::exp(-1 / (release_seconds * rate)))),
      input_(window_, 0.0f),
      allowed_(window_, 1.0f),
      envelope_(window_, 1.0f),
      envelope_sum_(static_cast<double>(window_)) {}

// The sample let out now, x[n - L + 1], gets the mean of the held gains of steps n - L + 1 .. n;
// each of those is at most the least gain allowed in its own window, and every such window holds
// x[n - L + 1], so the mean is at most what that sample allows.
float Limiter::step(float x) {
    const float size = std::abs(x);
    input_[at_] = x;
    allowed_[at_] = size > ceiling_ ? ceiling_ / size : 1.0f;
    const float least = *std::min_element(allowed_.begin(), allowed_.end());
    held_ = std::min(least, held_ + (1 - held_) * recover_);
    envelope_sum_ += held_ - envelope_[at_];
    envelope_[at_] = held_;
    gain_ = static_cast<float>(envelope_sum_ / static_cast<double>(window_));
    at_ = (at_ + 1) % window_;
    return input_[at_] * gain_;
}

}  // namespace platform
