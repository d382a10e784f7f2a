/*
 * Switches the background on a tap, to a set fixed in the fields or to a drawn one. on_start()
 * looks up the controller and the sound source that onClickAct() uses; without a source the tap is
 * silent, and without a controller no set is read or stored.
 */
#include "bar/BgCange_BTN_fixed_set.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"

namespace bar {

void BgCange_BTN_test::on_start() {
    controller = ride::find_controller(scene());
    audioSource = object().component_handle<engine::AudioSource>();
}

void BgCange_BTN_test::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(horn);
    }
    // With ForceTest on, bg_shitei keeps its field value, so 2 asks for set 2 on every tap, even
    // when it is already showing. Otherwise a draw equal to the current set is repeated once and
    // the second result stands.
    if (!ForceTest) {
        GetValue();
        bg_shitei = scene().random().range(0, bg_variation);
        if (bg_shitei == bg_serect) {
            bg_shitei = scene().random().range(0, bg_variation);
        }
    }
    // Stored before the call, so the new set is already in the controller when Bg_henkou runs.
    SetValue(bg_shitei);
    CallFunction_bg();
    btn_on = 1;
}

void BgCange_BTN_test::GetValue() {
    if (const auto* ride = controller.get()) {
        bg_serect = ride->bg_kirikae;
    }
}

void BgCange_BTN_test::SetValue(std::int32_t value) {
    if (auto* ride = controller.get()) {
        ride->bg_kirikae = value;
    }
}

void BgCange_BTN_test::CallFunction_bg() {
    controller.call(&ride::GameControllerScript::Bg_henkou);
}

void BgCange_BTN_test::GetValue2() {
    if (const auto* ride = controller.get()) {
        speed_densha = ride->speed_densha;
    }
}

void BgCange_BTN_test::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ForceTest", ForceTest);
    fields.field("bg_shitei", bg_shitei, 0, ride::kBackgroundSets - 1);
    fields.field("bg_variation", bg_variation, 1, ride::kBackgroundSets);
    fields.field("bg_serect", bg_serect, 0, ride::kBackgroundSets - 1);
    fields.field("btn_on", btn_on);
    fields.field("speed_densha", speed_densha);
}

}  // namespace bar
