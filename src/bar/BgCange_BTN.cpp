/*
 * Answers a tap by drawing a background set, storing it in the ride's controller and calling
 * Bg_henkou there. The helpers that read or write the controller do nothing when it is null.
 */
#include "bar/BgCange_BTN.h"

#include "engine/random.h"
#include "engine/scene.h"

namespace bar {

void BgCange_BTN::act() {
    GetValue();
    bg_shitei = scene().random().range(0, bg_variation);
    // Relies on GetValue() having just copied the current set into bg_serect. With set 1 showing,
    // a first draw of 1 is drawn again, and the second result is stored whether it is 0 or 1.
    if (bg_shitei == bg_serect) {
        // One more draw, and it stands even when it lands on the same set again.
        bg_shitei = scene().random().range(0, bg_variation);
        SetValue(bg_shitei);
        reset_train_scale();
        CallFunction_bg();
    } else {
        SetValue(bg_shitei);
        CallFunction_bg();
        reset_train_scale();
    }
    SetValue2(1);
}

void BgCange_BTN::GetValue() {
    if (const auto* ride = controller()) {
        bg_serect = ride->bg_kirikae;
    }
}

void BgCange_BTN::SetValue(std::int32_t value) {
    if (auto* ride = controller()) {
        ride->bg_kirikae = value;
    }
}

void BgCange_BTN::SetValue2(std::int32_t value) {
    if (auto* ride = controller()) {
        ride->tunnel_set = value;
    }
}

void BgCange_BTN::CallFunction_bg() {
    anotherScript.call(&ride::GameControllerScript::Bg_henkou);
}

void BgCange_BTN::visit_own_fields(engine::FieldVisitor& fields) {
    fields.field("bg_variation", bg_variation, 1, ride::kBackgroundSets);
    fields.field("bg_serect", bg_serect, 0, ride::kBackgroundSets - 1);
    fields.field("bg_shitei", bg_shitei, 0, ride::kBackgroundSets - 1);
}

}  // namespace bar
