/*
 * Each frame takes the compass heading, or the houi_settei setting where there is none, turns it
 * into a label index and swaps the label found by its tag. A heading outside the range leaves the
 * present label alone.
 */
#include "effects/mojiCntScript.h"

#include <cmath>

#include "effects/effects_names.h"
#include "engine/device.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace effects {

std::optional<int> mojiCntScript::sector(float heading) {
    // Written as a negated test so that NaN is turned away too.
    if (!(heading >= 0 && heading < 360)) {
        return std::nullopt;
    }
    // Sectors are centred on multiples of 22.5°, so north wraps around 0.
    if (heading < 11.25f || heading >= 348.75f) {
        return kNorth;
    }
    // A heading of 45 gives (45 - 11.25) / 22.5 = 1.5, so index 1, the label for 2 × 22.5°.
    return static_cast<int>(std::floor((heading - 11.25f) / 22.5f));
}

void mojiCntScript::on_start() {
    show(kNorth);
}

void mojiCntScript::on_frame(float dt) {
    (void)dt;
    const engine::Device* device = services().device;
    std::optional<float> compass = device != nullptr ? device->compass_heading() : std::nullopt;
    houi_hani = compass.value_or(houi_settei);
    if (const std::optional<int> index = sector(houi_hani)) {
        // The old label goes first, so the search by tag cannot pick the new one.
        scene().remove_first_with_tag(effects::tags::kCompassLabel);
        show(*index);
    }
}

void mojiCntScript::show(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= moji_kirikae.size() ||
        moji_kirikae[index].empty()) {
        return;
    }
    engine::Placement placement;
    placement.parent = canvas;
    scene().instantiate(moji_kirikae[index], placement);
}

void mojiCntScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("houi_hani", houi_hani);
    fields.field("houi_settei", houi_settei);
}

}  // namespace effects
