#include "bar/BTN_seisei.h"

#include "engine/game_object.h"
#include "ride/find_controller.h"

namespace bar {

void BTN_seisei::on_start() {
    anotherScript = ride::find_controller(scene());
}

void BTN_seisei::on_frame(float dt) {
    (void)dt;
    if (btn_on <= 0 && object().position().y > 1) {
        anotherScript.call(&ride::GameControllerScript::Btn_seisei);
        btn_on = 1;
    }
}

void BTN_seisei::visit_fields(engine::FieldVisitor& fields) {
    fields.field("btn_on", btn_on);
}

}  // namespace bar
