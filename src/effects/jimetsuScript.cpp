/*
 * Reads the starting animation state's length once, then counts frame time against it.
 */
#include "effects/jimetsuScript.h"

#include "engine/animator.h"
#include "engine/game_object.h"

namespace effects {

void jimetsuScript::on_start() {
    const auto* machine = object().get_component<engine::Animator>();
    // Without an Animator this is 0, and the first frame with a positive dt removes the object.
    mLength = machine != nullptr ? machine->current_state_length() : 0;
    mCur = 0;
}

void jimetsuScript::on_frame(float dt) {
    mCur += dt;
    if (mCur > mLength) {
        object().remove();
    }
}

void jimetsuScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("mLength", mLength);
    fields.field("mCur", mCur);
}

}  // namespace effects
