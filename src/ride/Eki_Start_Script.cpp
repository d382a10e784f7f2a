/*
 * Carries the first station out of view and sends the train off. The first frame starts a routine
 * that waits 2 s and then calls the controller's Eki_Start; from then on the station moves by the
 * speed it reads each frame.
 */
#include "ride/Eki_Start_Script.h"

#include "engine/game_object.h"
#include "ride/find_controller.h"
#include "ride/station_motion.h"

namespace ride {

void Eki_Start_Script::on_start() {
    controller_ = find_controller(scene());
}

void Eki_Start_Script::on_frame(float dt) {
    GetValue();
    ekisha_x = object().position().x;
    // No position is checked here: the train counts as standing from the first frame, so the
    // departure routine starts in that same frame.
    if (teishi == 0) {
        teishi = 1;
    }
    if (teishi == 1 && hassha_ikkai == 0) {
        start_routine(densha_start(), "densha_start");
        hassha_ikkai = 1;
    }
    // When Eki_Start lifts the speed from 0 to 3, the default factor makes this about 4.2.
    bg00speed_ac = speed_densha * bg00_speed;
    move_station(object(), bg00speed_ac, dt);
}

engine::Routine Eki_Start_Script::densha_start() {
    co_await wait(2);
    CallFunction_Eki_Start();
}

void Eki_Start_Script::GetValue() {
    if (auto* controller = controller_.get()) {
        speed_densha = controller->speed_densha;
    }
}

void Eki_Start_Script::CallFunction_Eki_Start() {
    controller_.call(&GameControllerScript::Eki_Start);
}

void Eki_Start_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed_densha", speed_densha);
    fields.field("bg00_speed", bg00_speed);
    fields.field("bg00speed_ac", bg00speed_ac);
    fields.field("ekisha_x", ekisha_x);
    fields.field("teishi", teishi);
    fields.field("hassha_ikkai", hassha_ikkai);
}

}  // namespace ride
