/*
 * Keeps one work vehicle going round. Each frame finds it by its tag and shifts it until it
 * reaches the right edge, then starts a routine that waits, removes it and places a fresh one at
 * the left edge. The template index picked for the new vehicle stays in car_shitei, so a tap plays
 * the clip that belongs to it.
 */
#include "road/work_Script.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr std::string_view kTag = tags::kWork;

}  // namespace

void work_Script::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    anotherScript = ride::find_controller(scene());
    place_new(object().position().x);
}

void work_Script::on_frame(float dt) {
    if (const auto* ride = anotherScript.get()) {
        speed_densha = ride->speed_densha;
    }
    // The train's speed adds to the vehicle's own: at speed_densha 5 and dt 0.02 the step is 0.02
    // * (5 * 1.8 + 2) = 0.22 units.
    fb_02_speed_ac = dt * (speed_densha * fb_02_speed + kOwnSpeed);
    engine::GameObject* vehicle = tagged(scene(), kTag);
    if (vehicle == nullptr) {
        return;
    }
    if (vehicle->position().x < kRightEdge) {
        move_x(*vehicle, fb_02_speed_ac);
    } else if (ikkai == 0) {
        start_routine(jikansa2(), "jikansa2");
        ikkai = 1;
    }
}

engine::Routine work_Script::jikansa2() {
    machijikan = scene().random().range(0, 10);
    co_await wait(machijikan);
    scene().remove_first_with_tag(kTag);
    place_new(kLeftEdge);
    ikkai = 0;
}

void work_Script::place_new(float x) {
    car_shitei = scene().random().range(0, car_variation);
    if (car_shitei >= 0 && static_cast<std::size_t>(car_shitei) < car.size()) {
        copy_at(scene(), car[car_shitei], {x, ichi_y_1, ichi_z_1});
    }
}

void work_Script::tap_audio() {
    if (car_shitei < 0 || car_shitei >= kVehicles) {
        return;
    }
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se[static_cast<std::size_t>(car_shitei)]);
    }
}

void work_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("car_variation", car_variation, 1, kVehicles);
    fields.field("car_shitei", car_shitei, 0, kVehicles - 1);
    fields.field("speed_densha", speed_densha);
    fields.field("fb_02_speed", fb_02_speed);
    fields.field("fb_02_speed_ac", fb_02_speed_ac);
    fields.field("ikkai", ikkai);
    fields.field("machijikan", machijikan);
    fields.field("ichi_y_1", ichi_y_1);
    fields.field("ichi_z_1", ichi_z_1);
}

}  // namespace road
