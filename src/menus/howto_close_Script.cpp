/*
 * Bounces its object in at creation and, on a click, plays the close sound and takes a how-to page
 * away. The sound controller is looked up once, at creation, and the click reuses that handle.
 */
#include "menus/howto_close_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "menus/pop_in.h"
#include "shell/Audio_Controller.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {

void howto_close_Script::on_create() {
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        audio_Controller = folder->component_handle<shell::Audio_Controller>();
    }
    pop_in(scene(), object_handle(), {1.1f, 1.1f, 0}, {1, 1, 0});
}

void howto_close_Script::onClickAct() {
    audio_Controller.call(&shell::Audio_Controller::popup_close_se);
    // The page is found by its tag, not through this component's own object.
    scene().remove_first_with_tag("howto");
}

void howto_close_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("audio_Controller", shell::component_view(audio_Controller));
}

}  // namespace menus
