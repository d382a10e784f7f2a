/*
 * Turns the two Stone_in calls into the animator's "fire_on" bool. The animator is taken from the
 * same object in on_start; until then, or without one, both calls do nothing.
 */
#include "special/fire_box_Script.h"

#include "engine/game_object.h"

namespace special {

void fire_box_Script::on_start() {
    anim = object().component_handle<engine::Animator>();
}

void fire_box_Script::Stone_in() {
    if (auto* machine = anim.get()) {
        machine->set_bool("fire_on", true);
    }
}

void fire_box_Script::Stone_in_close() {
    if (auto* machine = anim.get()) {
        machine->set_bool("fire_on", false);
    }
}

void fire_box_Script::visit_fields(engine::FieldVisitor& fields) {
    const engine::Animator* machine = anim.get();
    fields.shown("fire_on", machine != nullptr && machine->get_bool("fire_on"));
}

}  // namespace special
