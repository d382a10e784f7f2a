/*
 * Moves the train by a fixed step until it has gone, then calls the freight button's Addikkai and
 * removes the train.
 */
#include "special/FreightCrossing.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "special/sp_Freight_BTN.h"
#include "special/special_names.h"

namespace special {

void FreightCrossing::on_start() {
    for (const auto& component : object().components()) {
        if (component->type_name() == "fg_tap") {
            stand_aside_ = true;
        }
    }
}

void FreightCrossing::on_frame(float dt) {
    (void)dt;
    if (stand_aside_) {
        return;
    }
    engine::Vec3 at = object().position();
    // The distance depends on the number of frame steps, not on dt: from x = 0 the limit is about
    // 230 steps away.
    at.x += kStep;
    object().set_position(at);
    if (at.x < kGoneX) {
        if (engine::GameObject* button = scene().find_with_tag(tags::kFreightButton).get()) {
            if (auto* freight = button->get_component<sp_Freight_BTN>()) {
                freight->Addikkai();
            }
        }
        object().remove();
    }
}

}  // namespace special
