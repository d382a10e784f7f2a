/*
 * Places its object relative to a side of the camera's view, again each frame, so a changed width
 * is followed.
 */
#include "shell/ScreenAnchor.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace shell {

void ScreenAnchor::on_frame(float dt) {
    (void)dt;
    place();
}

void ScreenAnchor::place() {
    engine::Vec3 at = object().local_position();
    const float edge = side * scene().camera().half_width();
    // With a half width of 8 and an inset of 1.5, side 1 gives 6.5, side -1 gives -6.5 and side 0
    // gives 0.
    at.x = edge - side * inset;
    object().set_local_position(at);
}

void ScreenAnchor::visit_fields(engine::FieldVisitor& fields) {
    fields.field("side", side);
    fields.field("inset", inset);
}

}  // namespace shell
