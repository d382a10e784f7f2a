/*
 * Creation starts the bounce and start writes the four labels; the ride scene's menu calls both
 * and adds its own labels after them.
 */
#include "menus/menuScript_Title.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "menus/menu_labels.h"
#include "menus/pop_in.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"

namespace menus {

void menuScript_Title::on_create() {
    pop_in(scene(), object_handle(), {1.1f, 1.1f, 1}, {1, 1, 1});
}

void menuScript_Title::on_start() {
    // The language is read once here, so a menu already open keeps its words if the language
    // changes.
    const bool japanese = shell::japanese_on(scene());
    write_label(titleText, japanese ? "サポート" : "Support");
    write_label(ppText, japanese ? "プライバシーポリシー" : "Privacy Policy");
    write_label(miraboText, japanese ? "MIRABOウェブサイト" : "MIRABO Website");
    write_label(inquiryText, japanese ? "お問い合わせ" : "Inquiry");
}

void menuScript_Title::visit_fields(engine::FieldVisitor& fields) {
    // Labels are shown as handles, not as their text.
    fields.shown("titleText", shell::component_view(titleText));
    fields.shown("ppText", shell::component_view(ppText));
    fields.shown("miraboText", shell::component_view(miraboText));
    fields.shown("inquiryText", shell::component_view(inquiryText));
}

}  // namespace menus
