/*
 * Extends the title menu: each override runs the base version first, so the bounce and the four
 * shared labels come from there. Creation finds the consent component that start needs to decide
 * whether the consent entry is shown.
 */
#include "menus/menuScript.h"

#include <string>

#include "ads/AdGDPR.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "menus/menu_labels.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"

namespace menus {
namespace {

// A handle whose object is gone or was never set is skipped.
void show(const engine::ObjectHandle& object, bool on) {
    if (engine::GameObject* shown = object.get()) {
        shown->set_active(on);
    }
}

}  // namespace

void menuScript::on_create() {
    menuScript_Title::on_create();
    if (engine::GameObject* holder = scene().find("AdMobObject").get()) {
        adGDPR = holder->component_handle<ads::AdGDPR>();
    }
}

void menuScript::on_start() {
    menuScript_Title::on_start();
    const bool japanese = shell::japanese_on(scene());
    write_label(reviewText, japanese ? "レビュー" : "Review");
    write_label(SetText, japanese ? "設定" : "setting");
    write_label(gdprText, japanese ? "EU向けGDPR設定" : "GDPR settings for EU");
    const ads::AdGDPR* consent = adGDPR.get();
    // The null test comes first, so without AdMobObject or its consent component this is false and
    // the entry is hidden.
    const bool asked = consent != nullptr && consent->Eu_kennai();
    // The text and the button are separate objects and must be switched together.
    show(GDPR_Text, asked);
    show(GDPR_btn, asked);
}

void menuScript::visit_fields(engine::FieldVisitor& fields) {
    menuScript_Title::visit_fields(fields);
    fields.shown("reviewText", shell::component_view(reviewText));
    fields.shown("SetText", shell::component_view(SetText));
    fields.shown("gdprText", shell::component_view(gdprText));
    fields.shown("GDPR_Text", shell::object_view(GDPR_Text));
    fields.shown("GDPR_btn", shell::object_view(GDPR_btn));
    fields.shown("adGDPR", shell::component_view(adGDPR));
}

}  // namespace menus
