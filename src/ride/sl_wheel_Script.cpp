/*
 * Every frame copies the playback speed of the object's own animator to those found below it;
 * without one, nothing changes.
 */
#include "ride/sl_wheel_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace ride {

void sl_wheel_Script::on_frame(float dt) {
    (void)dt;
    const auto* own = object().get_component<engine::Animator>();
    if (own == nullptr) {
        return;
    }
    for (engine::Animator* part : object().components_in_children<engine::Animator>()) {
        part->speed = own->speed;
    }
}

}  // namespace ride
