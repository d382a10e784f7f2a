#include "menus/PopUp_close_Script.h"

#include "engine/scene.h"
#include "ride/find_controller.h"
#include "shell/field_views.h"

namespace menus {

void PopUp_close_Script::on_start() {
    GameController = ride::find_controller(scene());
}

void PopUp_close_Script::onClickAct() {
    GameController.call(&ride::GameControllerScript::popup_close_se);
    scene().remove_first_with_tag("popup");
}

void PopUp_close_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("GameController", shell::component_view(GameController));
}

}  // namespace menus
