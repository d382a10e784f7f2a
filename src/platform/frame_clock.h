#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// Turns steps of the game's clock into whole frames of sound, the part of a frame left over
// carried into the next step, so that everything that keeps time by the steps agrees to the frame.
class FrameClock {
  public:
    explicit FrameClock(int rate) : rate_(rate) {}

    // Frames that `seconds` more make up.
    std::int64_t advance(double seconds) {
        unspent_ += seconds * rate_;
        const double whole = std::floor(unspent_);
        unspent_ -= whole;
        return static_cast<std::int64_t>(whole);
    }

  private:
    int rate_;
    double unspent_ = 0;
};

}  // namespace platform
