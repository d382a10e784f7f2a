/*
 * Counts totalTime down by dt each frame step and shows it cut to whole seconds. Once a step
 * starts with the time below zero, it calls Sp_tenkazai_end on the ride controller found at start
 * and removes its own object.
 */
#include "special/SP_Timer_Script.h"

#include <string>

#include "engine/game_object.h"
#include "ride/find_controller.h"
#include "shell/field_views.h"

namespace special {

void SP_Timer_Script::on_start() {
    GameController = ride::find_controller(scene());
}

void SP_Timer_Script::on_frame(float dt) {
    if (ended_) {
        return;
    }
    // From 0.01 a step of 0.02 leaves -0.01: the label shows 0, and the end comes one step later.
    if (totalTime >= 0) {
        totalTime -= dt;
        seconds = static_cast<std::int32_t>(totalTime);
        if (engine::TextLabel* label = timerText.get()) {
            label->text = std::to_string(seconds);
        }
        return;
    }
    // Set before the call so that a further step cannot end SP mode twice.
    ended_ = true;
    GameController.call(&ride::GameControllerScript::Sp_tenkazai_end);
    object().remove();
}

void SP_Timer_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("timerText", shell::component_view(timerText));
    fields.field("totalTime", totalTime);
    fields.field("seconds", seconds);
    fields.shown("GameController", shell::component_view(GameController));
}

}  // namespace special
