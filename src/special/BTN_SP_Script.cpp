/*
 * Plays a sound on a tap and copies one of two popup templates under the canvas, chosen by the
 * language setting at that moment, so a language change counts from the next tap.
 */
#include "special/BTN_SP_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"
#include "special/under_canvas.h"

namespace special {

void BTN_SP_Script::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
}

void BTN_SP_Script::onClickAct() {
    play_once(audioSource, se);
    // Kept for the field view; the copy below is given the scene, not this handle.
    canvas = scene().find_expected(shell::objects::kCanvas);
    copy_under_canvas(scene(), shell::japanese_on(scene()) ? SP_pop_j : SP_pop_e);
}

void BTN_SP_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("se", se.asset);
    fields.shown("audioSource", shell::component_view(audioSource));
    fields.shown("canvas", shell::object_view(canvas));
    fields.field("SP_pop_j", SP_pop_j);
    fields.field("SP_pop_e", SP_pop_e);
}

}  // namespace special
