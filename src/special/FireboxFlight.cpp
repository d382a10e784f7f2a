/*
 * Flies a piece to the firebox with one tween sequence while a separate routine works the door and
 * its sounds. The two share no signal and run on their own clocks from on_start(), so their
 * durations have to be kept in step by hand.
 */
#include "special/FireboxFlight.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "shell/shell_names.h"
#include "special/firebox_names.h"

namespace special {
namespace {

constexpr float kFadeStart = 1;
constexpr double kDoorOpensAfter = 0.9;
constexpr double kDoorOpenFor = 0.5;

}  // namespace

void FireboxFlight::on_create() {
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        SE_script = folder->component_handle<shell::Audio_Controller>();
    }
    scene().tweens().set_capacity(800, 200);
}

void FireboxFlight::on_start() {
    if (!targetTransform) {
        targetTransform = object_handle();
    }
    const engine::GameObject* flying = targetTransform.get();
    // Without a firebox the target stays the piece's own position, so it spins and fades on the
    // spot.
    newPosition = flying->position();
    if (engine::GameObject* box = scene().find(objects::kFireBox).get()) {
        // The piece keeps its own depth and takes just x and y from the box.
        newPosition = {box->position().x, box->position().y, flying->position().z};
        Fire_box = box->component_handle<fire_box_Script>();
    }

    engine::TweenEngine& tweens = scene().tweens();
    const engine::ObjectHandle self = object_handle();
    engine::Scene& owner = scene();
    // With the default durations the move ends at 1.5 s, the fade at 1 + 0.3 = 1.3 s and the turn
    // at 2 s, so the piece is removed at 2 s. That must stay later than the door's 0.9 + 0.5 = 1.4
    // s: the routine ends with its object, and an earlier removal would leave the door open.
    tweens.sequence()
        .append(tweens.move(targetTransform, newPosition, moveDuration))
        .join(tweens.rotate(targetTransform, -360, rotationDuration).relative())
        .insert(kFadeStart, tweens.fade(self, 0, fadeDuration))
        .on_complete([self, &owner] { owner.remove(self); });
    start_routine(jikansa(), "jikansa");
}

engine::Routine FireboxFlight::jikansa() {
    co_await wait(kDoorOpensAfter);
    Fire_box.call(&fire_box_Script::Stone_in);
    SE_script.call(&shell::Audio_Controller::gachan_se);
    co_await wait(kDoorOpenFor);
    SE_script.call(&shell::Audio_Controller::gachan_se);
    Fire_box.call(&fire_box_Script::Stone_in_close);
    door_shut();
}

void FireboxFlight::visit_fields(engine::FieldVisitor& fields) {
    fields.field("moveDuration", moveDuration);
    fields.field("fadeDuration", fadeDuration);
    fields.field("rotationDuration", rotationDuration);
    fields.shown("newPosition", {newPosition.x, newPosition.y, newPosition.z});
    visit_own_fields(fields);
}

}  // namespace special
