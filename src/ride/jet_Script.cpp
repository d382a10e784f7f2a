/*
 * Moves its object right and slightly upward in a straight line, scaled by dt, and removes it once
 * x passes end_x.
 */
#include "ride/jet_Script.h"

#include "engine/game_object.h"

namespace ride {

void jet_Script::on_frame(float dt) {
    engine::Vec3 p = object().position();
    p.x += speed * dt;
    p.y += climb * dt;
    object().set_position(p);
    if (p.x > end_x) {
        object().remove();
    }
}

void jet_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed", speed);
    fields.field("climb", climb);
    fields.field("end_x", end_x);
}

}  // namespace ride
