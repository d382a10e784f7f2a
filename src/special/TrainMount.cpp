/*
 * Repositions and rescales the object at start and on each frame step. The train is looked up by
 * tag every time instead of being kept in a handle; with no train the object stays where it was.
 */
#include "special/TrainMount.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/ride_names.h"

namespace special {

void TrainMount::on_frame(float dt) {
    (void)dt;
    follow();
}

void TrainMount::follow() {
    const engine::GameObject* train = scene().find_with_tag(ride::tags::kTrain).get();
    if (train == nullptr) {
        return;
    }
    // Depth is added outside the transform: sp_big_BTN sets the train's z scale to 0, which would
    // flatten an offset passed through it.
    engine::Vec3 spot = train->local_to_world({at.x, at.y, 0});
    spot.z = train->position().z + at.z;
    object().set_position(spot);
    const engine::Vec3 size = train->world_scale();
    object().set_local_scale({size.x * scale, size.y * scale, 1});
}

}  // namespace special
