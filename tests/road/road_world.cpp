/*
 * Drives a small road scene step by step for the tests. start builds the canvas, heart ledger and
 * game controller and then runs the caller's lines, so it has to come before the lookups and the
 * stepping. Train speed is written into the controller ahead of each step, and the timed helpers
 * turn seconds into whole steps. Chance tests script a random place, tap and compare the ledger
 * before and after.
 */
#include "road_world.h"

#include <gtest/gtest.h>

#include "content/road.h"
#include "engine/audio_source.h"
#include "engine/tappable.h"
#include "engine/templates.h"

namespace road_test {

// With "work_Script.car" and 2 it gives "work_Script.car[0]" and "work_Script.car[1]"; a count of
// zero gives an empty list.
std::vector<std::string> indexed_list(std::string_view field, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }
    return names;
}

RoadWorld::RoadWorld(float frame_time) : world(frame_time) {
    world.add_game();
}

void RoadWorld::start(const std::function<void(engine::Scene&)>& lines) {
    world.runtime().add_scene("Road", [lines](engine::Scene& s) {
        engine::Scene::Batch batch(s);
        s.create("Canvas");
        engine::GameObject& ledger = *s.create("heart_controller").get();
        ledger.add_component<engine::AudioSource>();
        ledger.add_component<hearts::heart_controller_Script>();
        engine::GameObject& holder = *s.create("BgController").get();
        holder.add_component<engine::AudioSource>();
        // The canvas is looked up by name, so it must have been created above.
        holder.add_component<ride::GameControllerScript>().canvas = s.find("Canvas");
        lines(s);
    });
    world.start_scene("Road");
}

ride::GameControllerScript& RoadWorld::controller() {
    auto* found = scene().find_component<ride::GameControllerScript>("BgController");
    EXPECT_NE(found, nullptr);
    return *found;
}

hearts::heart_controller_Script& RoadWorld::ledger() {
    auto* found = scene().find_component<hearts::heart_controller_Script>("heart_controller");
    EXPECT_NE(found, nullptr);
    return *found;
}

std::vector<engine::GameObject*> RoadWorld::live_with_tag(std::string_view tag) {
    std::vector<engine::GameObject*> found;
    for (engine::ObjectHandle handle : scene().find_all_with_tag(tag)) {
        // An object awaiting removal can still carry its tag, so it is left out here.
        if (!handle.get()->removal_pending()) {
            found.push_back(handle.get());
        }
    }
    return found;
}

float RoadWorld::x_of(std::string_view tag) {
    engine::GameObject* object = tagged(tag);
    EXPECT_NE(object, nullptr) << "nothing carries " << tag;
    return object != nullptr ? object->position().x : 0;
}

void RoadWorld::hold_speed(float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
        controller().speed_densha = speed;
        world.step();
    }
}

void RoadWorld::hold_speed_for(float speed, double seconds) {
    // Adding 0.5 rounds to the nearest step: 0.45 s at 60 a second is 27, which an inexact frame
    // time could otherwise cut to 26.
    hold_speed(speed, static_cast<int>(seconds / world.frame_time() + 0.5));
}

bool RoadWorld::run_until(float speed, double seconds, const std::function<bool()>& done) {
    const int frames = static_cast<int>(seconds / world.frame_time() + 0.5);
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        hold_speed(speed, 1);
    }
    // The condition is tested before each step and once more here, so the last step counts too.
    return done();
}

std::vector<ChanceEdge> chance_edges(int n) {
    return {{1.0 / n - 1e-9, true}, {1.0 / n + 1e-9, false}};
}

bool tap_wins_a_heart(RoadWorld& road, const engine::GameObject& object, double place) {
    const int hearts = road.ledger().heart;
    road.world.random().script_places({place});
    road.tap(object);
    return road.ledger().heart == hearts + 1;
}

void RoadWorld::tap(const engine::GameObject& object) {
    const auto* box = object.get_component<engine::Tappable>();
    ASSERT_NE(box, nullptr) << object.name() << " has no tap box";
    const engine::Vec3 centre = object.local_to_world({box->offset.x, box->offset.y, 0});
    // Saved here and restored below, so that the tap leaves the held speed as it was.
    const float speed = controller().speed_densha;
    world.tap({centre.x, centre.y});
    controller().speed_densha = speed;
}

}  // namespace road_test
