/*
 * Runs one tagged vehicle back and forth between two screen edges. on_frame steers by migi_idou, 0
 * for left and 1 for right, and at the edge it is heading for starts a routine that waits, removes
 * the old vehicle, places a new one in the other lane and flips migi_idou. ikkai is 1 while such a
 * routine is pending, so the edge test, true on every frame step of the wait, starts it once.
 * Subclasses shape this through set_steps, the step getters and the two hooks.
 */
#include "road/TwoLaneStream.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "road/road_common.h"

namespace road {
namespace {

// A car carried off to the right by a fast road is replaced just inside the left edge.
constexpr float kReplaceX = -22;

}  // namespace

TwoLaneStream::TwoLaneStream(const Tuning& tuning)
    : car_variation(tuning.variation),
      ichi_y_0(tuning.far_y),
      ichi_z_0(tuning.far_z),
      ichi_y_1(tuning.near_y),
      ichi_z_1(tuning.near_z),
      tuning_(tuning) {}

void TwoLaneStream::on_start() {
    anotherScript = ride::find_controller(scene());
    const float x = tuning_.first_x.value_or(object().position().x);
    place_new(x, ichi_y_1, ichi_z_1, false);
}

void TwoLaneStream::set_steps(float dt) {
    fb_02_speed_ac = dt * (speed_densha * fb_02_speed + tuning_.k_left);
    fb_02_speed_ac_2 = dt * (speed_densha * fb_02_speed + tuning_.k_right);
}

void TwoLaneStream::on_frame(float dt) {
    set_steps(dt);
    engine::GameObject* vehicle = tagged(scene(), tuning_.tag);
    if (const auto* ride = anotherScript.get()) {
        speed_densha = ride->speed_densha;
    }
    if (vehicle == nullptr) {
        return;
    }
    const float x = vehicle->position().x;
    if (migi_idou == 1) {
        if (x < kRightEdge) {
            move_x(*vehicle, right_step());
            return;
        }
        if (ikkai == 0) {
            start_routine(jikansa2(), "jikansa2");
            ikkai = 1;
        }
    }
    if (migi_idou == 0) {
        if (x > kLeftEdge) {
            move_x(*vehicle, left_step());
        } else if (ikkai == 0) {
            start_routine(jikansa1(), "jikansa1");
            ikkai = 1;
        }
        // Reached when the road's part of the step outweighs k_left, so that a left-bound vehicle
        // drifts off to the right. It is replaced at once in the same lane, with migi_idou and
        // ikkai left as they are.
        if (x > kRightEdge) {
            scene().remove(vehicle->handle());
            place_new(kReplaceX, ichi_y_1, ichi_z_1, false);
        }
    }
}

engine::Routine TwoLaneStream::jikansa1() {
    on_leaving();
    machijikan = scene().random().range(0, tuning_.longest_wait);
    co_await wait(machijikan);
    // The old vehicle goes first: the new one bears the same tag, and removing after placing could
    // take the wrong one.
    scene().remove_first_with_tag(tuning_.tag);
    place_new(kLeftEdge, ichi_y_0, ichi_z_0, true);
    migi_idou = 1;
    ikkai = 0;
}

engine::Routine TwoLaneStream::jikansa2() {
    on_leaving();
    machijikan = scene().random().range(0, tuning_.longest_wait);
    co_await wait(machijikan);
    scene().remove_first_with_tag(tuning_.tag);
    place_new(kRightEdge, ichi_y_1, ichi_z_1, false);
    migi_idou = 0;
    ikkai = 0;
}

void TwoLaneStream::place_new(float x, float y, float z, bool mirrored) {
    on_new_vehicle();
    car_shitei = scene().random().range(0, car_variation);
    // car may hold fewer entries than car_variation allows; such a draw places nothing, though
    // on_new_vehicle has already run.
    if (car_shitei < 0 || static_cast<std::size_t>(car_shitei) >= car.size()) {
        return;
    }
    engine::GameObject* made = copy_at(scene(), car[car_shitei], {x, y, z}).get();
    if (made != nullptr && mirrored) {
        engine::Vec3 scale = made->local_scale();
        // Flipping the sign keeps the vehicle's size: a scale of 0.8 becomes -0.8.
        scale.x = -scale.x;
        made->set_local_scale(scale);
    }
}

void TwoLaneStream::visit_fields(engine::FieldVisitor& fields) {
    fields.field("car_variation", car_variation, 1, tuning_.variation);
    fields.field("car_shitei", car_shitei, 0, tuning_.variation - 1);
    fields.field("speed_densha", speed_densha);
    fields.field("fb_02_speed", fb_02_speed);
    fields.field("fb_02_speed_ac", fb_02_speed_ac);
    fields.field("fb_02_speed_ac_2", fb_02_speed_ac_2);
    fields.field("migi_idou", migi_idou);
    fields.field("ikkai", ikkai);
    fields.field("machijikan", machijikan);
    fields.field("ichi_y_0", ichi_y_0);
    fields.field("ichi_z_0", ichi_z_0);
    fields.field("ichi_y_1", ichi_y_1);
    fields.field("ichi_z_1", ichi_z_1);
}

}  // namespace road
