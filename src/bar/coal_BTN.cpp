/*
 * A tap first passes fire_stone_point to the ride, speeds up a slow train and plays the shared
 * sound; only then does the base class's click handling run. act() spawns the lump where the
 * button stands, then scales and fades the button over the same duration. The end of the scale
 * tween removes the button.
 */
#include "bar/coal_BTN.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "shell/shell_names.h"

namespace bar {
namespace {

// Coal stokes the fire only while the train is slower than this.
constexpr float kStokeBelow = 6;
constexpr engine::Vec3 kLumpScale{0.5f, 0.5f, 0.5f};

}  // namespace

void coal_BTN::on_create() {
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        SE_script = folder->component_handle<shell::Audio_Controller>();
    }
    scene().tweens().set_capacity(800, 200);
}

void coal_BTN::onClickAct() {
    if (ride::GameControllerScript* ride = controller()) {
        ride->fire_stone_point = fire_stone_point;
        // The test uses the uncapped ride speed and is strict: 5.9 speeds the train up, 6 does
        // not.
        if (rise_speeds.speed < kStokeBelow) {
            ride->Speed_up();
        }
    }
    SE_script.call(&shell::Audio_Controller::po_se);
    BarButton::onClickAct();
}

void coal_BTN::act() {
    if (!coal_stone.empty()) {
        engine::Placement placement;
        placement.position = object().position();
        placement.parent = scene().find_expected(shell::objects::kCanvas);
        placement.keep_world_position = true;
        if (engine::GameObject* lump = scene().instantiate(coal_stone, placement).get()) {
            lump->set_local_scale(kLumpScale);
        }
    }
    engine::TweenEngine& tweens = scene().tweens();
    // The completion callback captures this handle and the scene, not the component, so it reads
    // no button member when it fires.
    const engine::ObjectHandle self = object_handle();
    engine::Scene& owner = scene();
    tweens.scale(self, finalScale, duration)
        .ease(engine::Ease::out_quad)
        .on_complete([self, &owner] { owner.remove(self); });
    tweens.fade(self, 0, duration);
}

void coal_BTN::visit_own_fields(engine::FieldVisitor& fields) {
    fields.field("fire_stone_point", fire_stone_point);
    fields.field("coal_stone", coal_stone);
    fields.field("duration", duration);
    fields.shown("finalScale", {finalScale.x, finalScale.y, finalScale.z});
}

}  // namespace bar
