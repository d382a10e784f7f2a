/*
 * Greets a popup as soon as its component is created: it fetches the sound controller, plays the
 * open sound and starts the bounce. The handle has to be fetched first, because the sound is
 * called through it.
 */
#include "menus/PopUp_open_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "menus/pop_in.h"
#include "shell/Audio_Controller.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {

void PopUp_open_Script::on_create() {
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        audio_Controller = folder->component_handle<shell::Audio_Controller>();
    }
    audio_Controller.call(&shell::Audio_Controller::popup_open_se);
    pop_in(scene(), object_handle(), {1.1f, 1.1f, 0}, {1, 1, 0});
}

void PopUp_open_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("audio_Controller", shell::component_view(audio_Controller));
}

}  // namespace menus
