/*
 * Swaps the popup this button sits in for a top-up popup. The choice rests on two values of
 * different age: the cooldown copied in on_start() and the language read at the tap.
 */
#include "special/Heart_plus_Btn2_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "hearts/hearts_names.h"
#include "ride/find_controller.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"
#include "special/under_canvas.h"

namespace special {

void Heart_plus_Btn2_Script::on_start() {
    if (engine::GameObject* ledger = scene().find(hearts::objects::kLedger).get()) {
        anotherScript = ledger->component_handle<hearts::heart_controller_Script>();
    }
    anotherScript2 = ride::find_controller(scene());
    // A copy, not a live view: later changes in the ledger do not reach this button. Without a
    // ledger it stays 0, which selects the Heart_plus_0 pair.
    if (hearts::heart_controller_Script* ledger = anotherScript.get()) {
        ad_Timer2 = ledger->Ad_Timer2();
    }
}

void Heart_plus_Btn2_Script::onClickAct() {
    anotherScript2.call(&ride::GameControllerScript::popup_open_se);
    const bool japanese = shell::japanese_on(scene());
    // The cooldown picks the pair, then the language picks within it: 30 with Japanese on gives
    // Heart_plus_1_j, 0 with it off gives Heart_plus_0_e2.
    const std::string& popup = ad_Timer2 != 0 ? (japanese ? Heart_plus_1_j : Heart_plus_1_e)
                                              : (japanese ? Heart_plus_0_j2 : Heart_plus_0_e2);
    canvas = scene().find_expected(shell::objects::kCanvas);
    // `popup` refers to a string inside this component, so the copy is made before the popup
    // holding the component is closed.
    waits_for_second_entry(copy_under_canvas(scene(), popup));
    close_own_popup(object());
}

void Heart_plus_Btn2_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("canvas", shell::object_view(canvas));
    fields.field("Heart_plus_0_j2", Heart_plus_0_j2);
    fields.field("Heart_plus_0_e2", Heart_plus_0_e2);
    fields.field("Heart_plus_1_j", Heart_plus_1_j);
    fields.field("Heart_plus_1_e", Heart_plus_1_e);
    fields.shown("anotherScript", shell::component_view(anotherScript));
    fields.shown("anotherScript2", shell::component_view(anotherScript2));
    fields.field("ad_Timer2", ad_Timer2);
}

}  // namespace special
