/*
 * Keeps one bus running to the left, with tomaru choosing the motion. kDriving adds the bus's own
 * speed to the road's, and past the left edge starts the routine that brings the next bus.
 * kStanding, which no method here assigns, drops the own speed, so the bus rides with the road
 * until it passes kHoldBeyond. ikkai is 1 while the routine waits, so each departure starts it
 * once.
 */
#include "road/bus_Script.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr std::string_view kTag = tags::kBus;

}  // namespace

void bus_Script::on_start() {
    anotherScript = ride::find_controller(scene());
    place_new(object().position().x);
    anim = object().component_handle<engine::Animator>();
}

void bus_Script::on_frame(float dt) {
    if (const auto* ride = anotherScript.get()) {
        speed_densha = ride->speed_densha;
    }
    const float s = speed_densha;
    engine::GameObject* vehicle = tagged(scene(), kTag);
    if (vehicle == nullptr) {
        return;
    }
    if (tomaru == kDriving) {
        // With fb_02_speed at 1.8 the bus moves left only below a train speed of about 4.6 (8.3 /
        // 1.8); above that the sum is positive and it drifts right.
        fb_02_speed_ac = dt * (s * fb_02_speed + kOwnSpeed);
        const float x = vehicle->position().x;
        if (x > kLeftEdge) {
            move_x(*vehicle, fb_02_speed_ac);
        } else if (ikkai == 0) {
            start_routine(jikansa1(), "jikansa1");
            ikkai = 1;
        }
        // Also catches a bus just released from standing beyond 40: its first driving step ends at
        // 39.
        if (x > kHoldBeyond) {
            vehicle->set_position({kHoldAt, ichi_y_1, ichi_z_1});
        }
    }
    if (tomaru == kStanding) {
        fb_02_speed_ac = s * fb_02_speed * dt;
        move_x(*vehicle, fb_02_speed_ac);
        bus = vehicle->position().x;
        // Looked up again each frame step, because on_start stored the line object's own animator
        // and every departure brings a new bus object.
        anim = vehicle->component_handle<engine::Animator>();
        if (auto* machine = anim.get()) {
            machine->speed = 0;
        }
        if (bus > kHoldBeyond) {
            if (auto* machine = anim.get()) {
                machine->speed = 1;
            }
            tomaru = kDriving;
        }
    }
}

engine::Routine bus_Script::jikansa1() {
    // The upper bound is exclusive, so the wait is 10 to 29 seconds.
    machijikan = scene().random().range(10, 30);
    co_await wait(machijikan);
    scene().remove_first_with_tag(kTag);
    place_new(kHoldAt);
    ikkai = 0;
}

void bus_Script::place_new(float x) {
    car_shitei = scene().random().range(0, car_variation);
    if (car_shitei >= 0 && static_cast<std::size_t>(car_shitei) < car.size()) {
        copy_at(scene(), car[car_shitei], {x, ichi_y_0, ichi_z_0});
    }
}

void bus_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("car_variation", car_variation, 1, kBusKinds);
    fields.field("car_shitei", car_shitei, 0, kBusKinds - 1);
    fields.field("speed_densha", speed_densha);
    fields.field("fb_02_speed", fb_02_speed);
    fields.field("fb_02_speed_ac", fb_02_speed_ac);
    fields.field("ikkai", ikkai);
    fields.field("machijikan", machijikan);
    fields.field("ichi_y_0", ichi_y_0);
    fields.field("ichi_z_0", ichi_z_0);
    fields.field("ichi_y_1", ichi_y_1);
    fields.field("ichi_z_1", ichi_z_1);
    fields.field("tomaru", tomaru);
    fields.field("bus", bus);
}

}  // namespace road
