/*
 * Asks for the play time at the start and then once a second, and switches the title when the
 * answer changes. Both switches go through show_day with the same objects, so wake undoes what
 * fall_asleep hid, and night_ holds the night between them. The state test keeps a second night
 * from being laid over the first.
 */
#include "bedtime/Bedtime_title_Script.h"

#include "bedtime/Night_Script.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/play_time.h"
#include "shell/shell_names.h"

namespace bedtime {

void Bedtime_title_Script::on_start() {
    // Checked here too, so that a title opened after the limit does not stay awake for the first
    // second.
    if (shell::play_time_over(scene())) {
        fall_asleep();
    }
}

void Bedtime_title_Script::on_frame(float dt) {
    since_checked_ += dt;
    if (since_checked_ < kCheckEvery) {
        return;
    }
    since_checked_ = 0;
    const bool over = shell::play_time_over(scene());
    if (over && state == "awake") {
        fall_asleep();
    } else if (!over && state == "asleep") {
        wake();
    }
}

void Bedtime_title_Script::fall_asleep() {
    log().info("bedtime: the day's play time is over; the title sleeps");
    state = "asleep";
    show_day(false);
    // Without a night template the title still sleeps, with its button and pieces hidden.
    if (!night.empty()) {
        engine::Placement under_canvas;
        under_canvas.parent = scene().find(shell::objects::kCanvas);
        night_ = scene().instantiate(night, under_canvas);
        if (engine::GameObject* dark = night_.get()) {
            if (auto* fall = dark->get_component<Night_Script>()) {
                fall->at_once = true;
            }
        }
    }
}

void Bedtime_title_Script::wake() {
    log().info("bedtime: more time; the title wakes");
    state = "awake";
    scene().remove(night_);
    night_ = {};
    show_day(true);
}

void Bedtime_title_Script::show_day(bool day) {
    if (engine::GameObject* button = scene().find(start_button).get()) {
        button->set_active(day);
    }
    if (engine::GameObject* hill = scene().find(background).get()) {
        // Switches the direct children; the background object itself is left as it is.
        for (const engine::ObjectHandle& below : hill->children()) {
            if (engine::GameObject* piece = below.get()) {
                piece->set_active(day);
            }
        }
    }
}

void Bedtime_title_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("state", state);
    fields.field("night", night);
    fields.field("start_button", start_button);
    fields.field("background", background);
}

}  // namespace bedtime
