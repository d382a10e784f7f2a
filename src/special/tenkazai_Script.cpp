/*
 * Moves a token by tweens and ends it in one of two ways: a tap, or a drift past the right edge.
 * on_start sets the spin, bob and drift going, and on_frame only watches the position. Both
 * endings call tenkazai_tap and then remove the object. btn_on and the check for a pending removal
 * keep one token from being reported twice.
 */
#include "special/tenkazai_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "ride/find_controller.h"
#include "shell/shell_names.h"

namespace special {
namespace {

// How far past the screen's right edge a token's centre goes before it counts as missed: its
// picture is a little under two units wide.
constexpr float kPastTheEdge = 1;
constexpr engine::Vec3 kPieceScale{0.5f, 0.5f, 0.5f};

}  // namespace

void tenkazai_Script::on_create() {
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        SE_script = folder->component_handle<shell::Audio_Controller>();
    }
    scene().tweens().set_capacity(800, 200);
}

void tenkazai_Script::on_start() {
    GameController = ride::find_controller(scene());
    engine::TweenEngine& tweens = scene().tweens();
    const engine::ObjectHandle self = object_handle();
    tweens.spin(self, -1, rotationSpeed).ease(engine::Ease::linear).loops(-1);
    // The target is absolute, taken from the height at the start: from y 2 with bounceHeight 1 the
    // token swings between 2 and 3.
    tweens.move_y(self, object().position().y + bounceHeight, bounceDuration)
        .ease(engine::Ease::out_quad)
        .loops(-1, engine::LoopType::yoyo);
    drift_step();
}

// Each leg starts from the current position and its end starts the next, so the drift has no last
// leg. With the default values that is 2 units in 2 seconds.
void tenkazai_Script::drift_step() {
    engine::TweenEngine& tweens = scene().tweens();
    tweens.move_x(object_handle(), object().position().x + moveDistance, moveDuration)
        .ease(engine::Ease::linear)
        .on_complete([this] { drift_step(); });
}

void tenkazai_Script::on_frame(float dt) {
    (void)dt;
    // A token caught this frame is already on its way out and must not count as missed too.
    if (object().removal_pending()) {
        return;
    }
    if (object().position().x > scene().camera().half_width() + kPastTheEdge) {
        GameController.call(&ride::GameControllerScript::tenkazai_tap);
        object().remove();
    }
}

// The sound comes before the guard, so a repeated tap is still heard but throws no second piece.
void tenkazai_Script::catch_token() {
    SE_script.call(&shell::Audio_Controller::po_se);
    if (btn_on > 0) {
        return;
    }
    if (!coal_stone.empty()) {
        engine::Placement placement;
        placement.position = object().position();
        placement.parent = scene().find_expected(shell::objects::kCanvas);
        // The piece must start where the token was, whatever the canvas's own position and scale.
        placement.keep_world_position = true;
        if (engine::GameObject* piece = scene().instantiate(coal_stone, placement).get()) {
            piece->set_local_scale(kPieceScale);
        }
    }
    GameController.call(&ride::GameControllerScript::tenkazai_tap);
    btn_on = 1;
    object().remove();
}

void tenkazai_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("rotationSpeed", rotationSpeed);
    fields.field("bounceHeight", bounceHeight);
    fields.field("bounceDuration", bounceDuration);
    fields.field("moveDuration", moveDuration);
    fields.field("moveDistance", moveDistance);
    fields.field("btn_on", btn_on);
    fields.field("coal_stone", coal_stone);
}

}  // namespace special
