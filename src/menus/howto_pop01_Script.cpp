/*
 * Replaces one how-to page with the next in the scene's language. The ride controller found at
 * start supplies the click's sound.
 */
#include "menus/howto_pop01_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {

void howto_pop01_Script::on_start() {
    GameController = ride::find_controller(scene());
}

void howto_pop01_Script::onClickAct() {
    GameController.call(&ride::GameControllerScript::popup_open_se);
    // The lines below still use this component's scene and prefab names, so they rely on remove()
    // leaving it alive until the click returns.
    object().remove();
    engine::Placement under_canvas;
    under_canvas.parent = scene().find_expected(shell::objects::kCanvas);
    scene().instantiate(shell::japanese_on(scene(), "Localization") ? howto_2_j : howto_2_e,
                        under_canvas);
}

void howto_pop01_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("howto_2_j", howto_2_j);
    fields.field("howto_2_e", howto_2_e);
    fields.shown("GameController", shell::component_view(GameController));
}

}  // namespace menus
