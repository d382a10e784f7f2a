/*
 * Moves a sweep object to the right at a speed tied to the train and triggers the landscape
 * rebuild once on the way. Each frame it checks its position first, then reads the train speed
 * from the controller and takes its step. Past the right edge it clears tunnel_set and removes
 * itself.
 */
#include "ride/BgCangeScript.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"

namespace ride {

void BgCangeScript::on_start() {
    controller = find_controller(scene());
}

void BgCangeScript::on_frame(float dt) {
    if (object().position().x >= 0 && jikkou == 0) {
        if (!rebuilt_by_another_this_frame()) {
            CallFunction_bg2();
        }
        // Set even when the rebuild was skipped. jikkou then keeps this sweep from asking again
        // while it goes on past 0.
        rebuilt_in_frame_ = scene().frame();
        jikkou = 1;
    }
    GetValue();
    // At a train speed of 5 and the default factor 1.6 this gives 8 units per second, so the way
    // from -30 to 0 takes 3.75 s.
    fb01speed_ac = speed_densha * fb01_speed;
    engine::Vec3 position = object().position();
    position.x += fb01speed_ac * dt;
    object().set_position(position);
    if (position.x > 25) {
        SetValue(0);
    }
    if (position.x > 30) {
        object().remove();
    }
}

bool BgCangeScript::rebuilt_by_another_this_frame() const {
    for (const BgCangeScript* sweep : scene().components_of_type<BgCangeScript>()) {
        if (sweep != this && sweep->rebuilt_in_frame_ == scene().frame()) {
            return true;
        }
    }
    return false;
}

void BgCangeScript::GetValue() {
    // If the controller is gone, the last speed read stays in use and the sweep keeps moving.
    if (const auto* ride = controller.get()) {
        speed_densha = ride->speed_densha;
    }
}

void BgCangeScript::SetValue(std::int32_t value) {
    if (auto* ride = controller.get()) {
        ride->tunnel_set = value;
    }
}

void BgCangeScript::CallFunction_bg2() {
    controller.call(&GameControllerScript::Bg_henkou2);
}

void BgCangeScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed_densha", speed_densha);
    fields.field("fb01_speed", fb01_speed);
    fields.field("fb01speed_ac", fb01speed_ac);
    fields.field("jikkou", jikkou);
}

}  // namespace ride
