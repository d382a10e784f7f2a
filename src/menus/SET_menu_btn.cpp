/*
 * Sends the support menu's entries to their outside pages. The addresses are copied from the
 * scene's ID_Controller on creation, and each link handler passes its copy to leave_game() before
 * taking the menu down. Removal goes by the tag "Set_menu", so the menu's root must carry it.
 */
#include "menus/SET_menu_btn.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/Audio_Controller.h"
#include "shell/ID_Controller.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/leave_game.h"
#include "shell/shell_names.h"

namespace menus {

void SET_menu_btn::on_create() {
    engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get();
    // Without the folder both handles stay unset and the links keep the values they had.
    if (folder == nullptr) {
        return;
    }
    audio_Controller = folder->component_handle<shell::Audio_Controller>();
    id_Controller = folder->component_handle<shell::ID_Controller>();
    if (const shell::ID_Controller* links = id_Controller.get()) {
        // Copied once, so a later change in the ID_Controller does not reach a menu that is
        // already open.
        MIRABO_link = links->MIRABO_link;
        PP_j_link = links->PP_j_link;
        PP_e_link = links->PP_e_link;
        Inquiry_link = links->Inquiry_link;
    }
}

void SET_menu_btn::OnUserClick_MIRABO() {
    shell::leave_game(scene(), MIRABO_link);
    scene().remove_all_with_tag("Set_menu");
    audio_Controller.call(&shell::Audio_Controller::popup_open_se);
}

void SET_menu_btn::OnUserClickPrivacyPolicy() {
    // The language is looked up at the tap, so the policy follows the language in use then and not
    // the one at creation. Unlike the other two links, this one plays no sound here.
    shell::leave_game(scene(), shell::japanese_on(scene()) ? PP_j_link : PP_e_link);
    scene().remove_all_with_tag("Set_menu");
}

void SET_menu_btn::OnUserClick_Inquiry() {
    shell::leave_game(scene(), Inquiry_link);
    scene().remove_all_with_tag("Set_menu");
    audio_Controller.call(&shell::Audio_Controller::popup_open_se);
}

// Takes down every object with the tag, so a menu opened twice goes in one tap.
void SET_menu_btn::OnUserClick_close() {
    scene().remove_all_with_tag("Set_menu");
}

void SET_menu_btn::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("audio_Controller", shell::component_view(audio_Controller));
    fields.shown("id_Controller", shell::component_view(id_Controller));
    fields.field("MIRABO_link", MIRABO_link);
    fields.field("PP_j_link", PP_j_link);
    fields.field("PP_e_link", PP_e_link);
    fields.field("Inquiry_link", Inquiry_link);
}

}  // namespace menus
