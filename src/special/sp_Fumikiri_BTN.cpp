/*
 * Drops a crossing on each tap that matches the ride's current background, until a routine started
 * in on_start() ends the period and removes the button. The background index is fetched anew at
 * the tap, so the crossing follows a background change made during the period. Crossings already
 * dropped are not removed here.
 */
#include "special/sp_Fumikiri_BTN.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "hearts/hearts_names.h"
#include "ride/find_controller.h"
#include "shell/field_views.h"
#include "special/under_canvas.h"

namespace special {

void sp_Fumikiri_BTN::on_start() {
    if (engine::GameObject* ledger = scene().find(hearts::objects::kLedger).get()) {
        anotherScript = ledger->component_handle<hearts::heart_controller_Script>();
    }
    anotherScript2 = ride::find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
    play_once(audioSource, kirakira);
    start_routine(DelayCoroutine(), "DelayCoroutine");
}

void sp_Fumikiri_BTN::onClickAct() {
    // If the ride controller is gone, the index from the last tap is used again, or 0 if there was
    // none.
    if (ride::GameControllerScript* ride = anotherScript2.get()) {
        Bg_serect = ride->Bg_kirikae();
    }
    play_once(audioSource, kankan);
    // An index outside the list drops nothing, though the bell and the animation still play: with
    // four names, 3 is the last that works and 4 or -1 is passed over. The sign is tested first
    // because the cast would turn a negative index into a huge one.
    if (Bg_serect >= 0 && static_cast<std::size_t>(Bg_serect) < bg_kirikae.size()) {
        scene().instantiate(bg_kirikae[static_cast<std::size_t>(Bg_serect)]);
    }
    if (engine::Animator* animator = anim.get()) {
        animator->set_bool("on", true);
    }
}

engine::Routine sp_Fumikiri_BTN::DelayCoroutine() {
    // The interval is read as the routine starts, so changing the field later does not move the
    // end of the period.
    co_await wait(btn_interval);
    play_once(audioSource, pui);
    anotherScript.call(&hearts::heart_controller_Script::SP_BTN_ONOFF);
    // The button outlasts the closing sound's start and the ledger call by 0.2 s.
    co_await wait(0.2);
    object().remove();
}

void sp_Fumikiri_BTN::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("anotherScript", shell::component_view(anotherScript));
    fields.shown("anotherScript2", shell::component_view(anotherScript2));
    fields.field("Bg_serect", Bg_serect, 0, ride::kBackgroundSets - 1);
    fields.shown("bg_kirikae", shell::names_view(bg_kirikae));
    fields.field("btn_interval", btn_interval);
    fields.shown("anim", shell::component_view(anim));
    fields.field("kirakira", kirakira.asset);
    fields.field("pui", pui.asset);
    fields.field("kankan", kankan.asset);
    fields.shown("audioSource", shell::component_view(audioSource));
}

}  // namespace special
