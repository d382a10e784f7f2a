/*
 * Carries out a click for the notch buttons, with CallFunction and the direction supplied by the
 * subclass. on_start must run first to fill the handles that onClickAct uses.
 */
#include "ride/NotchButton.h"

#include "ride/find_controller.h"

namespace ride {

void NotchButton::on_start() {
    controller_ = find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
    // The lever sits in the same panel.
    for (TapScript* lever : scene().components_of_type<TapScript>()) {
        // The first lever found is taken; with none, lever_ stays empty.
        lever_ = lever->object().component_handle<TapScript>();
        break;
    }
}

void NotchButton::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    if (auto* machine = anim.get()) {
        machine->set_trigger("on");
    }
    CallFunction();
    // Moves the lever only while the mode is 1.
    lever_.call(&TapScript::step_zone, toward_power());
}

void NotchButton::visit_fields(engine::FieldVisitor& fields) {
    fields.field("btn_on", btn_on);
}

}  // namespace ride
