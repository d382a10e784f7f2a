/*
 * Hides the object it sits on when onClickAct runs, and shows its ChuuiObj handle to field
 * visitors.
 */
#include "menus/ChuuiScript.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "shell/field_views.h"

namespace menus {

void ChuuiScript::onClickAct() {
    object().set_active(false);
    log().info("chuuiおされたにゃー");
}

void ChuuiScript::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("ChuuiObj", shell::object_view(ChuuiObj));
}

}  // namespace menus
