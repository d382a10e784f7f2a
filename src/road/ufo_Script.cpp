/*
 * Brings a UFO on a repeating timer, jitters it while it is there and takes it away again.
 * SpawnBall sets ikkai to 0, which lets on_frame move the UFO; jikansa sets it back to 1, and
 * other code can do so through Ikkai().
 */
#include "road/ufo_Script.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr std::string_view kTag = tags::kUfo;

}  // namespace

void ufo_Script::on_start() {
    invoke_repeating("SpawnBall", kFirstVisit, kEvery, [this] { SpawnBall(); });
}

void ufo_Script::SpawnBall() {
    copy_at(scene(), UFO, {object().position().x, ichi_y_1, ichi_z_1});
    start_routine(jikansa(), "jikansa");
    ikkai = 0;
}

void ufo_Script::on_frame(float dt) {
    if (ikkai != 0) {
        return;
    }
    engine::Random& random = scene().random();
    // Scaled by the frame time: a draw of 10 in a frame of 0.02 seconds moves it 0.2 units.
    xidou = dt * static_cast<float>(random.range(-20, 20));
    yidou_0 = random.range(-5.0f, 5.0f) * dt;
    if (engine::GameObject* ufo = tagged(scene(), kTag)) {
        ufo->set_position(ufo->position() + engine::Vec3{xidou, yidou_0, 0});
    }
}

engine::Routine ufo_Script::jikansa() {
    // The stay must end before the next visit, 8 against 150 seconds by default, or this removal
    // could take the next UFO.
    co_await wait(machijikan);
    scene().remove_first_with_tag(kTag);
    ikkai = 1;
}

void ufo_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ichi_y_1", ichi_y_1);
    fields.field("ichi_z_1", ichi_z_1);
    fields.field("machijikan", machijikan);
    fields.field("ikkai", ikkai);
    fields.field("xidou", xidou);
    fields.field("yidou_0", yidou_0);
}

}  // namespace road
