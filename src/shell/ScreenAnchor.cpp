/*
 * Keeps canvas pieces in place as the window changes shape by working out their position again on
 * every frame. A piece follows either its side and inset or a layout rule, and only a rule can
 * move y or change the size.
 */
#include "shell/ScreenAnchor.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/FingerSize.h"

namespace shell {

Screen screen_of(const engine::Scene& scene) {
    return {scene.camera().half_width(), scene.camera().css_pixels_per_unit()};
}

void regrow(engine::GameObject& object, float& applied, float wanted) {
    // Zero, negative and NaN sizes are refused, so a later call never divides by one of them.
    // Going from 1.5 to 3 multiplies the present scale by 2.
    if (!(wanted > 0) || wanted == applied) {
        return;
    }
    const float by = wanted / applied;
    const engine::Vec3 scale = object.local_scale();
    object.set_local_scale({scale.x * by, scale.y * by, scale.z});
    applied = wanted;
}

float grown_by(const engine::GameObject& object) {
    if (const auto* anchor = object.get_component<ScreenAnchor>()) {
        return anchor->grow;
    }
    if (const auto* finger = object.get_component<FingerSize>()) {
        return finger->grow;
    }
    return 1;
}

void ScreenAnchor::on_frame(float dt) {
    (void)dt;
    place();
}

void ScreenAnchor::place() {
    engine::Vec3 at = object().local_position();
    const Screen screen = screen_of(scene());
    if (!rule_) {
        // With a half width of 8 and an inset of 2, side 1 gives x = 6 and side -1 gives x = -6.
        at.x = side * screen.half_width - side * inset;
        object().set_local_position(at);
        return;
    }
    const ScreenSpot spot = rule_(screen);
    at.x = spot.x.value_or(at.x);
    at.y = spot.y.value_or(at.y);
    object().set_local_position(at);
    side = at.x < 0 ? -1.0f : 1.0f;
    inset = std::abs(side * screen.half_width - at.x);
    regrow(object(), grow, spot.grow);
}

void ScreenAnchor::visit_fields(engine::FieldVisitor& fields) {
    fields.field("side", side);
    fields.field("inset", inset);
    fields.shown("grow", grow);
}

}  // namespace shell
