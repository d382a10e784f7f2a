/*
 * Closes a popup through a callback supplied from outside, so this component needs to know nothing
 * about the popup. It adds the close sound only when the callback does not make it.
 */
#include "menus/PopUp_outside_close_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/Audio_Controller.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {

void PopUp_outside_close_Script::on_create() {
    if (engine::GameObject* folder = scene().find(shell::objects::kScriptFolder).get()) {
        audio_Controller = folder->component_handle<shell::Audio_Controller>();
    }
}

void PopUp_outside_close_Script::onClickAct() {
    // Skipped when `close` plays the sound itself, which would otherwise be heard twice. It comes
    // before closing because this component may be gone afterwards.
    if (!close_sounds) {
        audio_Controller.call(&shell::Audio_Controller::popup_close_se);
    }
    if (close) {
        // Copied first: closing may remove this component with its popup.
        auto closing = close;
        // Has to stay the last step, as no member may be touched after it. With no callback set, a
        // tap only makes the sound.
        closing();
    }
}

void PopUp_outside_close_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("close_sounds", close_sounds);
    fields.shown("audio_Controller", shell::component_view(audio_Controller));
}

}  // namespace menus
