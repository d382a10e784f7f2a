/*
 * Steps the train through three sizes while the item lasts. The current step lives in the ride
 * controller's Big_reset; tunnel_set and btn_on here are copies refreshed from the controller. A
 * tap reads the step, scales the train and writes the next step back, and on_frame clears it
 * during a tunnel. DelayCoroutine restores the normal size, tells the ledger and removes the
 * button.
 */
#include "special/sp_big_BTN.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "hearts/hearts_names.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"
#include "shell/field_views.h"
#include "special/under_canvas.h"

namespace special {

void sp_big_BTN::on_start() {
    if (engine::GameObject* ledger = scene().find(hearts::objects::kLedger).get()) {
        anotherScript = ledger->component_handle<hearts::heart_controller_Script>();
    }
    anotherScript2 = ride::find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
    play_once(audioSource, kirakira);
    start_routine(DelayCoroutine(), "DelayCoroutine");
}

void sp_big_BTN::on_frame(float dt) {
    (void)dt;
    if (ride::GameControllerScript* ride = anotherScript2.get()) {
        tunnel_set = ride->Tunnel_set();
        // Clearing the step on every such frame makes the first tap after the tunnel start at the
        // large size, whatever step was reached before.
        if (tunnel_set == 1) {
            ride->Big_reset() = 0;
        }
    }
}

void sp_big_BTN::onClickAct() {
    ride::GameControllerScript* ride = anotherScript2.get();
    if (ride == nullptr) {
        return;
    }
    tunnel_set = ride->Tunnel_set();
    btn_on = ride->Big_reset();
    // Any nonzero tunnel_set refuses the tap: it only sounds and clears the step, leaving the
    // train's scale and the animator alone.
    if (tunnel_set != 0) {
        play_once(audioSource, pui);
        ride->Big_reset() = 0;
        return;
    }
    float scale = 0;
    // The value is the step the train is at now, and btn_on receives the one it moves to: 0 gives
    // scale 0.03 and step 1, 1 gives 0.04 and step 2, 2 gives 0.01562 and step 0.
    switch (ride->Big_reset()) {
        case 0:
            play_once(audioSource, boin);
            scale = kLargeScale;
            btn_on = 1;
            break;
        case 1:
            play_once(audioSource, boin);
            scale = kLargerScale;
            btn_on = 2;
            break;
        case 2:
            play_once(audioSource, kirakira);
            scale = kNormalScale;
            btn_on = 0;
            break;
        // Any other step leaves the train, Big_reset and the animator unchanged.
        default:
            return;
    }
    set_train_scale(scale);
    ride->Big_reset() = btn_on;
    if (engine::Animator* animator = anim.get()) {
        animator->set_bool("on", true);
    }
}

// Finds the train by tag on each call, so a replaced train is the one scaled. With no train it
// does nothing, though a tap still advances the step.
void sp_big_BTN::set_train_scale(float scale) {
    if (engine::GameObject* train = scene().find_with_tag(ride::tags::kTrain).get()) {
        train->set_local_scale({scale, scale, 0});
    }
}

engine::Routine sp_big_BTN::DelayCoroutine() {
    co_await wait(btn_interval);
    play_once(audioSource, pui);
    // Sets the normal size outright, whichever step the taps had reached, and does so before the
    // ledger hears that the item is over.
    set_train_scale(kNormalScale);
    anotherScript.call(&hearts::heart_controller_Script::SP_BTN_ONOFF);
    co_await wait(0.2);
    object().remove();
}

void sp_big_BTN::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("anim", shell::component_view(anim));
    fields.field("boin", boin.asset);
    fields.field("kirakira", kirakira.asset);
    fields.field("pui", pui.asset);
    fields.shown("audioSource", shell::component_view(audioSource));
    fields.field("btn_interval", btn_interval);
    fields.shown("anotherScript", shell::component_view(anotherScript));
    fields.shown("anotherScript2", shell::component_view(anotherScript2));
    fields.field("tunnel_set", tunnel_set);
    fields.field("btn_on", btn_on);
}

}  // namespace special
