/*
 * Moves the ride between three states: playing counts and saves time, to_station waits for a
 * platform, and asleep holds the train still on each frame. Once a second check_time decides
 * whether time is up: if so, playing leads through head_for_station to fall_asleep, and if time is
 * granted, wake leads back from either other state. The running count lives in played_seconds with
 * its fraction; today_ carries the whole seconds handed to the shell functions.
 */
#include "bedtime/Bedtime_Script.h"

#include <algorithm>
#include <cmath>

#include "bedtime/Night_Script.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "ride/Eki_Script.h"
#include "ride/Eki_Start_Script.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"
#include "shell/shell_names.h"

namespace bedtime {

void Bedtime_Script::on_start() {
    controller_ = ride::find_controller(scene());
    today_ = shell::play_today(scene());
    // Play from earlier in the day counts, so the count goes on from the saved seconds.
    played_seconds = static_cast<float>(today_.played_seconds);
    if (shell::play_time_over(scene())) {
        log().info("bedtime: the day's play time was over before the ride began");
        fall_asleep(true);
    }
}

void Bedtime_Script::on_frame(float dt) {
    // The wait for a station and the sleep add nothing to the day's count.
    if (state == "playing") {
        played_seconds += dt;
        since_kept_ += dt;
        if (since_kept_ >= kKeepEvery) {
            keep();
        }
    }
    // Runs in every state, since a grant must be noticed while the train waits or sleeps too.
    since_checked_ += dt;
    if (since_checked_ >= kCheckEvery) {
        since_checked_ = 0;
        check_time();
    }
    if (state == "to_station") {
        waited_for_station += dt;
        if (at_the_platform() || waited_for_station >= kLongestWaitForStation) {
            fall_asleep(false);
        }
    } else if (state == "asleep") {
        hold_still();
    }
}

// On the same day only the granted minutes are taken from the save; the seconds come from the
// running count, because the saved ones can lag by about 30 seconds of play. On a new day the
// saved record replaces the running one.
void Bedtime_Script::check_time() {
    // The parents' page writes granted minutes and the limit; the day may also turn over.
    const shell::PlayToday saved = shell::play_today(scene());
    if (saved.day != today_.day) {
        today_ = saved;
        played_seconds = static_cast<float>(saved.played_seconds);
    }
    today_.extra_minutes = saved.extra_minutes;
    today_.played_seconds = static_cast<std::int32_t>(played_seconds);
    const std::optional<std::int32_t> left = shell::play_seconds_left(scene(), today_);
    // An empty result counts as time left, so it too wakes a sleeping train.
    const bool over = left && *left == 0;
    if (over && state == "playing") {
        head_for_station();
    } else if (!over && state != "playing") {
        wake();
    }
}

void Bedtime_Script::head_for_station() {
    log().info("bedtime: play time is over; the train heads for the next station");
    state = "to_station";
    waited_for_station = 0;
    keep();
    // A station still ahead of the platform is the next one; else one is called up.
    for (ride::Eki_Script* coming : scene().components_of_type<ride::Eki_Script>()) {
        // Stations travel towards positive x: one at -80 is still ahead, one at 2 or more has
        // arrived or passed.
        if (!coming->removed() && coming->object().position().x < kPlatformX) {
            next_station_ = coming->object_handle();
            return;
        }
    }
    // Without a template no station is called up, and the 60-second limit in on_frame still brings
    // the train to sleep.
    if (!station.empty()) {
        engine::Placement placement;
        placement.position = kStationAt;
        next_station_ = scene().instantiate(station, placement);
    }
}

bool Bedtime_Script::at_the_platform() const {
    const engine::GameObject* coming = next_station_.get();
    if (coming == nullptr) {
        return false;
    }
    const float x = coming->position().x;
    // A station at 2 to 30 stops the train; at 31 it has gone by, and only the time limit is left.
    return x >= kPlatformX && x <= kGoneX;
}

void Bedtime_Script::fall_asleep(bool at_once) {
    log().info(at_once ? "bedtime: asleep" : "bedtime: the train stops and goes to sleep");
    state = "asleep";
    keep();
    if (ride::GameControllerScript* ride = controller_.get()) {
        ride->Eki_stop();
    }
    hold_still();
    // The train goes into its shed as the shed comes up in the dusk.
    if (engine::GameObject* train = scene().find_with_tag(ride::tags::kTrain).get()) {
        sleeping_train_ = train->handle();
        if (at_once) {
            train->set_active(false);
        } else {
            // In the slow night the train is hidden after 0.7 × 3 = 2.1 seconds, the same delay
            // the shed uses. The name lets wake cancel the call, which would otherwise hide a
            // train that has already left.
            invoke("into_shed", Night_Script::kShedComesAfter, [this] {
                if (engine::GameObject* sleeping = sleeping_train_.get()) {
                    sleeping->set_active(false);
                }
            });
        }
    }
    if (!night.empty() && !night_.get()) {
        engine::Placement under_canvas;
        under_canvas.parent = scene().find(shell::objects::kCanvas);
        night_ = scene().instantiate(night, under_canvas);
        if (engine::GameObject* dark = night_.get()) {
            if (auto* fall = dark->get_component<Night_Script>()) {
                // Has to be set before Night_Script's on_start, which reads it to choose between
                // the two ways of nightfall.
                fall->at_once = at_once;
            }
        }
    }
}

// Repeated on each frame of sleep, so a speed or a station routine set going in between does not
// last.
void Bedtime_Script::hold_still() {
    if (ride::GameControllerScript* ride = controller_.get()) {
        ride->speed_densha = 0;
    }
    // Stations send the train off two seconds after it stops; not tonight.
    for (ride::Eki_Script* eki : scene().components_of_type<ride::Eki_Script>()) {
        eki->stop_all_routines();
    }
    for (ride::Eki_Start_Script* eki : scene().components_of_type<ride::Eki_Start_Script>()) {
        eki->stop_all_routines();
        eki->hassha_ikkai = 1;
    }
}

// Also reached from to_station, when more time comes before the train has gone to sleep.
void Bedtime_Script::wake() {
    log().info("bedtime: more time; the train wakes and leaves");
    state = "playing";
    cancel_invoke("into_shed");
    scene().remove(night_);
    night_ = {};
    if (engine::GameObject* train = sleeping_train_.get()) {
        train->set_active(true);
    }
    if (ride::GameControllerScript* ride = controller_.get()) {
        ride->Eki_Start();
    }
}

void Bedtime_Script::on_focus(bool focused) {
    if (!focused) {
        keep();
    }
}

void Bedtime_Script::on_destroy() {
    keep();
}

void Bedtime_Script::keep() {
    since_kept_ = 0;
    today_.played_seconds = static_cast<std::int32_t>(std::floor(played_seconds));
    shell::keep_played(scene(), today_);
}

void Bedtime_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("state", state);
    fields.shown("played_seconds", played_seconds);
    fields.shown("waited_for_station", waited_for_station);
    fields.shown("limit_minutes", shell::play_time_limit(scene()));
    fields.shown("extra_minutes", today_.extra_minutes);
    fields.shown("day", today_.day.to_string());
    fields.field("night", night);
    fields.field("station", station);
}

}  // namespace bedtime
