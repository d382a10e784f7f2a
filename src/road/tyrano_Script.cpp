/*
 * Keeps one dinosaur walking through the far landscape over and over. on_start places it, on_frame
 * moves it until it has reached the left edge, and jikansa1 puts it back at the right edge after a
 * long wait. ikkai makes sure that one walk starts one wait.
 */
#include "road/tyrano_Script.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr std::string_view kTag = tags::kTyrano;

}  // namespace

void tyrano_Script::on_start() {
    copy_at(scene(), tyrano, {object().position().x, ichi_y_0, ichi_z_0});
}

void tyrano_Script::on_frame(float dt) {
    fb_02_speed_ac = dt * (speed_densha * fb_02_speed + kOwnSpeed);
    engine::GameObject* dinosaur = tagged(scene(), kTag);
    if (dinosaur == nullptr) {
        return;
    }
    if (dinosaur->position().x > kLeftEdge) {
        move_x(*dinosaur, fb_02_speed_ac);
        ikkai = 0;
    } else if (ikkai == 0) {
        // on_frame comes here every frame while the dinosaur stands past the edge; ikkai stays 1
        // until it moves again, so no second wait starts.
        start_routine(jikansa1(), "jikansa1");
        ikkai = 1;
    }
}

engine::Routine tyrano_Script::jikansa1() {
    machijikan = scene().random().range(100, 200);
    co_await wait(machijikan);
    // Looked up again after the wait, since a pointer taken before it could be stale by now.
    if (engine::GameObject* dinosaur = tagged(scene(), kTag)) {
        dinosaur->set_position({kRightEdge, ichi_y_0, ichi_z_0});
    }
}

void tyrano_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed_densha", speed_densha);
    fields.field("fb_02_speed", fb_02_speed);
    fields.field("fb_02_speed_ac", fb_02_speed_ac);
    fields.field("ichi_y_0", ichi_y_0);
    fields.field("ichi_z_0", ichi_z_0);
    fields.field("ikkai", ikkai);
    fields.field("machijikan", machijikan);
}

}  // namespace road
