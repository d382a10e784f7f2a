/*
 * Moves a station past the train and reports its approach to the gauge and the sound source. Each
 * frame it copies speed and mode from the controller, acts on the position noted in the frame
 * before, notes the new position, and only then moves. In auto mode it also slows the train, stops
 * it and starts a timed departure; teishi and hassha_ikkai make the last two happen once.
 */
#include "ride/Eki_Script.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"
#include "ride/station_motion.h"

namespace ride {
namespace {

// The approach: each stage is sent once, in order, as the station crosses its stretch.
struct Stage {
    // Both ends are exclusive, so a station exactly on a border matches neither neighbour in that
    // frame.
    float from, to;
    std::int32_t after;  // gage_ikkai must hold this
    std::int32_t stage;
};

// The stretches join without overlapping, so at most one row matches per frame. For example, at
// -55 with gage_ikkai at 1, the second row sends stage 2.
constexpr Stage kStages[] = {
    {-80, -60, 0, 1}, {-60, -50, 1, 2}, {-50, -40, 2, 3}, {-40, -30, 3, 4},
    {-30, -20, 4, 5}, {-20, -10, 5, 6}, {-10, -1, 6, 7},  {-1, 2, 7, 8},
};

}  // namespace

void Eki_Script::on_start() {
    controller_ = find_controller(scene());
    if (engine::GameObject* holder = scene().find(ride::objects::kStationGaugeHolder).get()) {
        gauge_ = holder->component_handle<Eki_gage>();
    }
    audioSource = object().component_handle<engine::AudioSource>();
}

void Eki_Script::on_frame(float dt) {
    GetValue();
    GetValue2();

    // This is the position from the previous frame, since ekisha_x is refreshed further down. On
    // the first frame it is still the initial 0, which sends no stage because stage 8 needs
    // gage_ikkai to be 7.
    const float p = ekisha_x;
    if (-50 < p && p < -40) {
        if (auto* source = audioSource.get()) {
            source->play();
        }
    }
    if (-1 < p && p < 2) {
        if (auto* source = audioSource.get()) {
            source->stop();
        }
    }
    for (const Stage& s : kStages) {
        if (s.from < p && p < s.to && gage_ikkai == s.after) {
            send_stage(s.stage);
            // Going back to 0 after stage 8 makes the table ready for a new approach, and at this
            // position the first row cannot match.
            gage_ikkai = s.stage == 8 ? 0 : s.stage;
        }
    }

    const float x = object().position().x;
    ekisha_x = x;
    if (mascon_mode == 0) {
        if (teishi == 0) {
            // Left of 2 the controller is asked to brake on every frame. From 2 onward the stop is
            // sent once: repeating it would set the speed back to 0 after the departure has raised
            // it.
            if (x < 2) {
                CallFunction_Down_Eki();
            } else {
                CallFunction_Eki_stop();
                teishi = 1;
            }
        }
        if (teishi == 1 && hassha_ikkai == 0) {
            start_routine(densha_start(), "densha_start");
            log().info("Eki_dousa　0　セット　2");
            hassha_ikkai = 1;
        }
    } else if (x > 15) {
        log().info("Eki_dousa　0　セット1");
    }

    // Uses the speed copied at the top of the frame, so a stop sent just above reaches the
    // station's movement on the next frame.
    bg00speed_ac = speed_densha * bg00_speed;
    move_station(object(), bg00speed_ac, dt);
}

void Eki_Script::send_stage(std::int32_t stage) {
    SetValue(stage);
}

engine::Routine Eki_Script::densha_start() {
    // The wait runs alongside on_frame, which keeps moving the station by the current speed
    // meanwhile.
    co_await wait(2);
    CallFunction_Eki_Start();
}

void Eki_Script::GetValue() {
    if (auto* controller = controller_.get()) {
        speed_densha = controller->speed_densha;
    }
}

void Eki_Script::GetValue2() {
    if (auto* controller = controller_.get()) {
        mascon_mode = controller->mascon_mode;
    }
}

void Eki_Script::SetValue(std::int32_t value) {
    if (auto* gauge = gauge_.get()) {
        gauge->ekisha_ichi = value;
    }
}

void Eki_Script::CallFunction_Down_Eki() {
    controller_.call(&GameControllerScript::Speed_Down_Eki);
}
void Eki_Script::CallFunction_Eki_stop() {
    controller_.call(&GameControllerScript::Eki_stop);
}
void Eki_Script::CallFunction_Eki_Start() {
    controller_.call(&GameControllerScript::Eki_Start);
}

void Eki_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed_densha", speed_densha);
    fields.field("mascon_mode", mascon_mode);
    fields.field("bg00_speed", bg00_speed);
    fields.field("bg00speed_ac", bg00speed_ac);
    fields.field("ekisha_x", ekisha_x);
    fields.field("gage_ikkai", gage_ikkai);
    fields.field("teishi", teishi);
    fields.field("hassha_ikkai", hassha_ikkai);
}

}  // namespace ride
