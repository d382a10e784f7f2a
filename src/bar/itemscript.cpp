/*
 * Moves its object to the right at a multiple of the ride's speed, read afresh on each frame, and
 * removes it once it is past x 20.
 */
#include "bar/itemscript.h"

#include "engine/game_object.h"
#include "ride/find_controller.h"

namespace bar {

void itemscript::on_start() {
    anotherScript = ride::find_controller(scene());
    speed_densha = ride_speed();
}

void itemscript::on_frame(float dt) {
    speed_densha = ride_speed();
    // At ride speed 5 this gives 5 × 1.6 = 8 units per second, or 0.16 units in a frame of 0.02 s.
    fb01speed_ac = speed_densha * fb01_speed;
    engine::Vec3 position = object().position();
    position.x += fb01speed_ac * dt;
    object().set_position(position);
    if (position.x > 20) {
        object().remove();
    }
}

float itemscript::ride_speed() const {
    const auto* ride = anotherScript.get();
    // With no controller the speed is 0, so the object stands still.
    return ride != nullptr ? ride->speed_densha : 0;
}

void itemscript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed_densha", speed_densha);
    fields.field("fb01_speed", fb01_speed);
    fields.field("fb01speed_ac", fb01speed_ac);
}

}  // namespace bar
