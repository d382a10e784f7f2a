#include "ride/speed_con_UP_BTN.h"

#include "ride/find_controller.h"

namespace ride {

void speed_con_UP_BTN::on_start() {
    controller_ = find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
}

void speed_con_UP_BTN::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    if (auto* machine = anim.get()) {
        machine->set_trigger("on");
    }
    CallFunction();
}

void speed_con_UP_BTN::CallFunction() {
    controller_.call(&GameControllerScript::suisui_up);
}

void speed_con_UP_BTN::visit_fields(engine::FieldVisitor& fields) {
    fields.field("btn_on", btn_on);
}

}  // namespace ride
