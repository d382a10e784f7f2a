#include "menus/PopUp_close_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {
void PopUp_close_Script::on_start() {
    GameController = ride::find_controller(scene());
}

void PopUp_close_Script::onClickAct() {
    GameController.call(&ride::GameControllerScript::popup_close_se);
    // The popup this button sits on, not whichever popup happens to be oldest: with a second
    // popup open the oldest is often one hidden underneath.
    for (engine::GameObject* at = &object(); at != nullptr; at = at->parent().get()) {
        if (at->has_tag(shell::tags::kPopup)) {
            scene().remove(at->handle());
            return;
        }
    }
    scene().remove_first_with_tag(shell::tags::kPopup);
}

void PopUp_close_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("GameController", shell::component_view(GameController));
}

}  // namespace menus
