/*
 * A tap activates the panel held in ChuuiObj; nothing happens if that object is gone.
 */
#include "menus/menu_btn.h"

#include "engine/game_object.h"
#include "shell/field_views.h"

namespace menus {

void menu_btn::onClickAct() {
    if (engine::GameObject* panel = ChuuiObj.get()) {
        panel->set_active(true);
    }
}

void menu_btn::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("ChuuiObj", shell::object_view(ChuuiObj));
}

}  // namespace menus
