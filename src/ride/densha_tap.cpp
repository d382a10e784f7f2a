/*
 * Makes a train pop in, hop when clicked and perhaps give a heart. on_start sets the pop scale and
 * leaves it to jikansa0 to restore the normal one. Each click plays the sound and the hop, but
 * only the first goes on to the draw, and a win shows heart_get and reports to the heart
 * controller through CallFunction.
 */
#include "ride/densha_tap.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "hearts/hearts_names.h"
#include "ride/ride_names.h"

namespace ride {
namespace {

constexpr engine::Vec3 kPopScale{0.017f, 0.017f, 0};
constexpr engine::Vec3 kNormalScale{kTrainNormalScale, kTrainNormalScale, 0};

}  // namespace

void densha_tap::on_create() {
    scene().tweens().set_capacity(800, 200);
}

void densha_tap::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    object().set_local_scale(kPopScale);
    start_routine(jikansa0(), "jikansa0");
    // Without a ledger object in the scene, heart_controller stays unset.
    if (engine::GameObject* ledger = scene().find(hearts::objects::kLedger).get()) {
        heart_controller = ledger->component_handle<hearts::heart_controller_Script>();
    }
}

engine::Routine densha_tap::jikansa0() {
    // Suspending here lets the pop scale be seen; without the wait, the normal scale would replace
    // it at once.
    co_await wait(0.05);
    object().set_local_scale(kNormalScale);
}

void densha_tap::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    engine::TweenEngine& tweens = scene().tweens();
    const engine::ObjectHandle self = object_handle();
    // The two moves run one after the other, 0.2 each, so the hop takes 0.4 in all.
    tweens.sequence()
        .append(tweens.move_y(self, -0.5f, 0.2f).local().ease(engine::Ease::out_quint))
        .append(tweens.move_y(self, -0.8f, 0.2f).local().ease(engine::Ease::out_bounce))
        .on_complete([this] { log_completed(); });

    if (ikkai2 != 0) {
        return;
    }
    // Counted before the draw, so a losing first click uses up the train's only chance.
    ++ikkai2;
    // Only a draw of 0 wins; a 3, for example, ends here with no heart.
    if (scene().random().range(0, kHeartChance) != 0) {
        return;
    }
    // The heart appears 1 unit above the train. With no template named, the win is still reported
    // below.
    if (!heart_get.empty()) {
        engine::Placement placement;
        placement.position = object().position() + engine::Vec3{0, 1, 0};
        scene().instantiate(heart_get, placement);
    }
    CallFunction();
}

// Moves along x in two steps of 0.2 and 0.8, 1 in all, and has no part in the heart draw.
void densha_tap::boost_up() {
    engine::TweenEngine& tweens = scene().tweens();
    const engine::ObjectHandle self = object_handle();
    tweens.sequence()
        .append(tweens.move_x(self, -1, 0.2f).local().ease(engine::Ease::out_quint))
        .append(tweens.move_x(self, 1, 0.8f).local().ease(engine::Ease::out_quint))
        .on_complete([this] { log_completed(); });
}

void densha_tap::CallFunction() {
    heart_controller.call(&hearts::heart_controller_Script::AddHeartTap);
}

void densha_tap::log_completed() const {
    log().info("Animation completed.");
}

void densha_tap::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ikkai2", ikkai2);
}

}  // namespace ride
