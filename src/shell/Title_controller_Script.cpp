/*
 * Chooses between Japanese and English templates once at start and places the name and the button
 * under the same canvas.
 */
#include "shell/Title_controller_Script.h"

#include "engine/scene.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"

namespace shell {

void Title_controller_Script::on_start() {
    // The flag is read from "Localization", not from the default "_ScriptFolder"; without the
    // component there, the English pair is placed.
    const bool japanese = japanese_on(scene(), "Localization");
    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    scene().instantiate(japanese ? title_name_j : title_name_e, under_canvas);
    scene().instantiate(japanese ? start_btn_j : start_btn_e, under_canvas);
}

void Title_controller_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("title_name_j", title_name_j);
    fields.field("title_name_e", title_name_e);
    fields.field("start_btn_j", start_btn_j);
    fields.field("start_btn_e", start_btn_e);
    fields.shown("canvas", object_view(canvas));
}

}  // namespace shell
