/*
 * A tap clears the open menu by its tag, then places the gate with the name of the parents' page
 * for the current language.
 */
#include "menus/Parents_btn_Script.h"

#include "engine/scene.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/leave_game.h"

namespace menus {

void Parents_btn_Script::onClickAct() {
    scene().remove_all_with_tag("Set_menu");
    shell::place_gate(scene(), {}, shell::japanese_on(scene()) ? parents_page_j : parents_page_e);
}

void Parents_btn_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("parents_page_j", parents_page_j);
    fields.field("parents_page_e", parents_page_e);
}

}  // namespace menus
