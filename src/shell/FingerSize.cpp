/*
 * Scales a button each frame so that it stays large enough for a finger as the camera's scale
 * changes.
 */
#include "shell/FingerSize.h"

#include <algorithm>

#include "engine/scene.h"
#include "shell/ScreenAnchor.h"

namespace shell {

void FingerSize::on_frame(float dt) {
    (void)dt;
    fit();
}

void FingerSize::fit() {
    if (!(side > 0)) {
        return;
    }
    const float finger = kFingerCssPixels / scene().camera().css_pixels_per_unit();
    // With finger 1.2, side 0.8 and largest 1, the wanted 1.5 is cut to 1.25. The inner max keeps
    // the upper bound from falling below 1.
    const float wanted = std::clamp(finger / side, 1.0f, std::max(1.0f, largest / side));
    regrow(object(), grow, wanted);
}

void FingerSize::visit_fields(engine::FieldVisitor& fields) {
    fields.field("side", side);
    fields.field("largest", largest);
    fields.shown("grow", grow);
}

}  // namespace shell
