/*
 * Bounces a page in and, on a click, swaps it for the how-to prefab of the scene's language.
 * Creation finds the sound controller and start runs the bounce; the click needs the first of
 * these for its sound.
 */
#include "menus/howto_pop_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "menus/pop_in.h"
#include "shell/Audio_Controller.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {

void howto_pop_Script::on_create() {
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        audio_Controller = folder->component_handle<shell::Audio_Controller>();
    }
}

void howto_pop_Script::on_start() {
    pop_in(scene(), object_handle(), {1.1f, 1.1f, 0}, {1, 1, 1});
}

void howto_pop_Script::onClickAct() {
    audio_Controller.call(&shell::Audio_Controller::popup_open_se);
    // The scene and both prefab names are read after this call, so the component has to outlive it
    // for the rest of the click.
    object().remove();
    engine::Placement under_canvas;
    under_canvas.parent = scene().find_expected(shell::objects::kCanvas);
    scene().instantiate(shell::japanese_on(scene()) ? howto_j : howto_e, under_canvas);
}

void howto_pop_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("howto_j", howto_j);
    fields.field("howto_e", howto_e);
    fields.shown("audio_Controller", shell::component_view(audio_Controller));
}

}  // namespace menus
