/*
 * Runs the button that leads to more hearts: a tap bounces it, plays a sound and puts one of four
 * popups under the canvas. on_start looks up the ledger object and keeps a handle to it, and
 * onClickAct copies the ledger's ad_Timer before choosing by cooldown and language. The ledger in
 * turn calls Heart_pop when it grants a single heart, so the two classes hold handles to each
 * other.
 */
#include "hearts/Heart_plus_Btn_Script.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "hearts/heart_controller_Script.h"
#include "hearts/hearts_names.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"

namespace hearts {

void Heart_plus_Btn_Script::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    anim = object().component_handle<engine::Animator>();
    if (engine::GameObject* ledger = scene().find(hearts::objects::kLedger).get()) {
        anotherScript = ledger->component_handle<heart_controller_Script>();
    }
    if (heart_controller_Script* ledger = anotherScript.get()) {
        ad_Timer = ledger->Ad_Timer();
    }
}

void Heart_plus_Btn_Script::Heart_pop() {
    if (engine::Animator* animator = anim.get()) {
        animator->set_trigger("tap");
    }
}

void Heart_plus_Btn_Script::onClickAct() {
    Heart_pop();
    // The ledger's flag changes while this button lives, so it is read again at each tap; without
    // a ledger the last copy stands.
    if (heart_controller_Script* ledger = anotherScript.get()) {
        ad_Timer = ledger->Ad_Timer();
    }
    if (engine::AudioSource* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    const bool japanese = shell::japanese_on(scene());
    // All four choices are string members, so the reference binds to one without copying. With
    // ad_Timer 1 and Japanese on, Heart_plus_1_j is chosen; with 0 and Japanese off,
    // Heart_plus_0_e.
    const std::string& popup = ad_Timer != 0 ? (japanese ? Heart_plus_1_j : Heart_plus_1_e)
                                             : (japanese ? Heart_plus_0_j : Heart_plus_0_e);
    log().info(japanese ? "日本語:" : "日本語以外");
    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    scene().instantiate(popup, under_canvas);
}

void Heart_plus_Btn_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("se", se.asset);
    fields.shown("audioSource", shell::component_view(audioSource));
    fields.shown("canvas", shell::object_view(canvas));
    fields.field("Heart_plus_0_j", Heart_plus_0_j);
    fields.field("Heart_plus_0_e", Heart_plus_0_e);
    fields.field("Heart_plus_1_j", Heart_plus_1_j);
    fields.field("Heart_plus_1_e", Heart_plus_1_e);
    fields.shown("anotherScript", shell::component_view(anotherScript));
    fields.field("ad_Timer", ad_Timer);
    fields.shown("anim", shell::component_view(anim));
}

}  // namespace hearts
