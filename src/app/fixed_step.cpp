/*
 * Keeps a balance of unplayed time: frame_at() adds what has passed and takes out whole steps, and
 * step_end() reads what that call left.
 */
#include "app/fixed_step.h"

#include <algorithm>
#include <cmath>

namespace app {
int FixedStep::frame_at(double now) {
    if (!started_) {
        started_ = true;
        last_ = now - first_frame_;
        owed_ = 0;
    }
    // A clock that runs backwards counts as no time.
    owed_ += std::max(0.0, now - last_);
    last_ = now;
    const double whole = std::floor((owed_ + early_) / kStep);
    if (whole > kMaxStepsPerFrame) {
        due_ = kMaxStepsPerFrame;
        owed_ = 0;
        return due_;
    }
    due_ = static_cast<int>(whole);
    owed_ -= whole * kStep;
    return due_;
}

// With two steps due and nothing owed, step 0 ends one step before last_ and step 1 at last_.
double FixedStep::step_end(int index) const {
    return last_ - owed_ - static_cast<double>(due_ - 1 - index) * kStep;
}

}  // namespace app
