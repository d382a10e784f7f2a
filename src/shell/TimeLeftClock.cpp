/*
 * Turns the time left of a wait into a dot count and shows the picture with that number.
 */
#include "shell/TimeLeftClock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"

namespace shell {

void TimeLeftClock::on_create() {
    face_ = object().component_handle<engine::SpriteRenderer>();
}

std::int32_t TimeLeftClock::dots_for(double left, double whole) {
    if (!(whole > 0) || !(left > 0)) {
        return 0;
    }
    const double share = std::min(left / whole, 1.0);
    // Of 600 seconds, 301 left give 6.02, rounded up to 7 dots, and 1 left still gives 1. Only the
    // early return yields 0.
    return std::clamp(static_cast<std::int32_t>(std::ceil(share * kDots)), 1, kDots);
}

void TimeLeftClock::show(double left, double whole) {
    dots = dots_for(left, whole);
    if (engine::SpriteRenderer* face = face_.get()) {
        face->sprite = "time_left_" + std::to_string(dots);
    }
}

void TimeLeftClock::visit_fields(engine::FieldVisitor& fields) {
    fields.field("dots", dots, 0, kDots);
}

}  // namespace shell
