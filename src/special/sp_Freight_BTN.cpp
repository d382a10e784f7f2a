/*
 * Runs a freight button for a limited time, with taps and the lifetime routine working side by
 * side. A tap sets the lock `ikkai`, which this code clears through Addikkai(), and `list`
 * remembers the train sent last so that the next draw can avoid it. The routine started in
 * on_start() ends the period regardless of the lock.
 */
#include "special/sp_Freight_BTN.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "hearts/hearts_names.h"
#include "shell/field_views.h"
#include "special/special_names.h"
#include "special/under_canvas.h"

namespace special {

void sp_Freight_BTN::on_start() {
    if (engine::GameObject* ledger = scene().find(hearts::objects::kLedger).get()) {
        anotherScript = ledger->component_handle<hearts::heart_controller_Script>();
    }
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
    play_once(audioSource, kirakira);
    start_routine(DelayCoroutine(), "DelayCoroutine");
}

void sp_Freight_BTN::onClickAct() {
    // The horn comes before the lock check, so a tap that sends no train is still heard.
    play_once(audioSource, se);
    if (ikkai != 0) {
        return;
    }
    ikkai = 1;
    // The first tap sends the train already in `list` (0 by default) without a draw, and there is
    // no earlier train to remove.
    if (one == 0) {
        send(list);
        one = 1;
        return;
    }
    const std::int32_t chosen = draw_avoiding_last();
    scene().remove_first_with_tag(tags::kFreight);
    send(chosen);
    list = chosen;
}

std::int32_t sp_Freight_BTN::draw_avoiding_last() {
    // With 3 sent last, draws of 3 then 5 give 5, while 3, 3, 3 repeats the train; with even draws
    // over seven trains that happens once in 343.
    for (int attempt = 0; attempt < 2; ++attempt) {
        list_1 = scene().random().range(0, kFreightTrains);
        if (list_1 != list) {
            return list_1;
        }
    }
    list_1 = scene().random().range(0, kFreightTrains);
    return list_1;
}

// `index` must lie in 0 to 6, as the array access is unchecked.
void sp_Freight_BTN::send(std::int32_t index) {
    engine::Placement at;
    at.position = kStart;
    scene().instantiate(Freight[static_cast<std::size_t>(index)], at);
    if (engine::Animator* animator = anim.get()) {
        animator->set_bool("on", true);
    }
}

engine::Routine sp_Freight_BTN::DelayCoroutine() {
    co_await wait(btn_interval);
    play_once(audioSource, pui);
    anotherScript.call(&hearts::heart_controller_Script::SP_BTN_ONOFF);
    co_await wait(0.2);
    // No wait may come between these two lines: the routine ends with its object, and a train
    // still running would then be left behind.
    object().remove();
    scene().remove_first_with_tag(tags::kFreight);
}

void sp_Freight_BTN::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("anim", shell::component_view(anim));
    fields.shown("Freight", nlohmann::json(Freight));
    fields.field("pui", pui.asset);
    fields.field("se", se.asset);
    fields.field("kirakira", kirakira.asset);
    fields.field("list", list, 0, kFreightTrains - 1);
    fields.field("list_1", list_1, 0, kFreightTrains - 1);
    fields.field("one", one);
    fields.shown("audioSource", shell::component_view(audioSource));
    fields.field("btn_interval", btn_interval);
    fields.shown("anotherScript", shell::component_view(anotherScript));
    fields.field("ikkai", ikkai);
}

}  // namespace special
