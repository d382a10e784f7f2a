/*
 * Carries its object right at constant speed while the height traces one parabola per leap_time,
 * and removes it past end_x.
 */
#include "ride/iruka_Script.h"

#include <cmath>

#include "engine/game_object.h"

namespace ride {

void iruka_Script::on_start() {
    sea_y = object().position().y;
}

void iruka_Script::on_frame(float dt) {
    leap_clock = std::fmod(leap_clock + dt, leap_time);
    const float t = leap_clock / leap_time;  // 0..1 along one arc
    engine::Vec3 p = object().position();
    p.x += speed * dt;
    // 4t(1 - t) is 0 at both ends of a leap and 1 at t = 0.5, so the default peak is sea_y + 1.2.
    p.y = sea_y + leap_height * 4 * t * (1 - t);
    object().set_position(p);
    // Nose up on the way out, down on the way in.
    object().set_local_rotation(40 - 80 * t);
    if (p.x > end_x) {
        object().remove();
    }
}

void iruka_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed", speed);
    fields.field("leap_height", leap_height);
    fields.field("leap_time", leap_time);
    fields.field("end_x", end_x);
    fields.field("sea_y", sea_y);
    fields.field("leap_clock", leap_clock);
}

}  // namespace ride
