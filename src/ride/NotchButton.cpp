/*
 * Answers a notch button's click in a fixed order: sound, bounce, then the CallFunction of the
 * derived button. A missing audio source or animator skips only its own step.
 */
#include "ride/NotchButton.h"

#include "ride/find_controller.h"

namespace ride {

void NotchButton::on_start() {
    controller_ = find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
}

void NotchButton::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    if (auto* machine = anim.get()) {
        machine->set_trigger("on");
    }
    CallFunction();
}

void NotchButton::visit_fields(engine::FieldVisitor& fields) {
    fields.field("btn_on", btn_on);
}

}  // namespace ride
