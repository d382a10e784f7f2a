/*
 * Each frame copies the train's speed from the controller and moves the tunnel by it times
 * fb01_speed: a speed of 5 gives 8 units per second. Past x 15 it writes 0 to the controller's
 * tunnel_set, and past x 20 it removes itself.
 */
#include "ride/tunnelScript.h"

#include "engine/game_object.h"
#include "ride/find_controller.h"

namespace ride {

void tunnelScript::on_start() {
    controller = find_controller(scene());
}

void tunnelScript::on_frame(float dt) {
    GetValue();
    fb01speed_ac = speed_densha * fb01_speed;
    engine::Vec3 position = object().position();
    position.x += fb01speed_ac * dt;
    object().set_position(position);
    if (position.x > 15) {
        SetValue(0);
    }
    if (position.x > 20) {
        object().remove();
    }
}

// Without a controller the last speed read stays in use.
void tunnelScript::GetValue() {
    if (const auto* ride = controller.get()) {
        speed_densha = ride->speed_densha;
    }
}

void tunnelScript::SetValue(std::int32_t value) {
    if (auto* ride = controller.get()) {
        ride->tunnel_set = value;
    }
}

void tunnelScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed_densha", speed_densha);
    fields.field("fb01_speed", fb01_speed);
    fields.field("fb01speed_ac", fb01speed_ac);
}

}  // namespace ride
