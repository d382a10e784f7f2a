/*
 * Answers a tap with an animation trigger, a sound and a new page under the canvas, the prefab
 * chosen by whether the scene is in Japanese. The start step caches the two sibling components
 * that the tap then uses.
 */
#include "menus/howtoBtnScript.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {

void howtoBtnScript::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    anim = object().component_handle<engine::Animator>();
}

void howtoBtnScript::onClickAct() {
    // Animator and audio source are checked separately, so a missing one costs its own effect and
    // the page still opens.
    if (engine::Animator* animator = anim.get()) {
        animator->set_trigger("tap");
    }
    if (engine::AudioSource* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    engine::Placement under_canvas;
    under_canvas.parent = scene().find_expected(shell::objects::kCanvas);
    scene().instantiate(shell::japanese_on(scene()) ? howto_j : howto_e, under_canvas);
}

void howtoBtnScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("howto_j", howto_j);
    fields.field("howto_e", howto_e);
    fields.field("se", se.asset);
    fields.shown("audioSource", shell::component_view(audioSource));
    fields.shown("anim", shell::component_view(anim));
}

}  // namespace menus
