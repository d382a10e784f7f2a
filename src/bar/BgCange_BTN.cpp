#include "bar/BgCange_BTN.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"

namespace bar {

void BgCange_BTN::on_start() {
    controller = ride::find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
}

void BgCange_BTN::on_frame(float dt) {
    GetValue2();
    bar::rise(object(), rise_speeds.factor(true), dt);
}

void BgCange_BTN::onClickAct() {
    if (btn_on > 0) {
        return;
    }
    if (auto* source = audioSource.get()) {
        source->play_one_shot(horn);
    }
    GetValue();
    bg_shitei = scene().random().range(0, bg_variation);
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
    btn_on = 1;
    if (auto* machine = anim.get()) {
        machine->set_bool("tap", true);
    }
}

void BgCange_BTN::GetValue() {
    if (const auto* ride = controller.get()) {
        bg_serect = ride->bg_kirikae;
    }
}

void BgCange_BTN::SetValue(std::int32_t value) {
    if (auto* ride = controller.get()) {
        ride->bg_kirikae = value;
    }
}

void BgCange_BTN::SetValue2(std::int32_t value) {
    if (auto* ride = controller.get()) {
        ride->tunnel_set = value;
    }
}

void BgCange_BTN::CallFunction_bg() {
    controller.call(&ride::GameControllerScript::Bg_henkou);
}

void BgCange_BTN::GetValue2() {
    const auto* ride = controller.get();
    rise_speeds.read(ride != nullptr ? ride->speed_densha : 0);
}

void BgCange_BTN::reset_train_scale() {
    if (engine::GameObject* train = scene().find_with_tag("densha_0").get()) {
        train->set_local_scale({0.01562f, 0.01562f, 0});
    }
}

void BgCange_BTN::visit_fields(engine::FieldVisitor& fields) {
    fields.field("bg_variation", bg_variation);
    fields.field("bg_serect", bg_serect);
    fields.field("bg_shitei", bg_shitei);
    fields.field("btn_on", btn_on);
    rise_speeds.visit(fields);
}

}  // namespace bar
