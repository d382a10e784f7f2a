/*
 * Sets up the scenes the ride tests run in and reads the ride's state back for them. The
 * constructor adds the game to the world; start or start_bare_controller then registers a builder
 * and starts it, which has to happen before any lookup.
 */
#include "ride_world.h"

#include <gtest/gtest.h>

#include "content/main_scene.h"
#include "content/templates.h"
#include "engine/audio_source.h"
#include "engine/templates.h"
#include "hearts/heart_controller_Script.h"

namespace ride_test {

RideWorld::RideWorld(float frame_time) : world(frame_time) {
    world.add_game();
}

void RideWorld::start(const std::function<void(engine::Scene&)>& before_ride) {
    // The callback is captured by value, so the stored builder does not depend on the caller's
    // argument staying alive.
    world.runtime().add_scene("MainScene", [before_ride](engine::Scene& s) {
        // What the shell's part brings first, without its panels and popups.
        content::add_script_folder(s);
        content::add_localization(s);
        s.create("Canvas");
        // An empty std::function throws when called, and the default argument is an empty one.
        if (before_ride) {
            before_ride(s);
        }
        content::build_main_scene_ride(s);
    });
    world.start_scene("MainScene");
}

void add_heart_ledger(engine::Scene& scene) {
    engine::GameObject& holder = *scene.create("heart_controller").get();
    holder.add_component<engine::AudioSource>();
    holder.add_component<hearts::heart_controller_Script>();
}

void RideWorld::start_bare_controller() {
    world.runtime().add_scene("Bare", [](engine::Scene& s) {
        engine::GameObject& holder = *s.create("BgController").get();
        holder.add_component<ride::GameControllerScript>();
    });
    world.start_scene("Bare");
}

ride::GameControllerScript& RideWorld::controller() {
    auto* found = scene().find_component<ride::GameControllerScript>("BgController");
    EXPECT_NE(found, nullptr);
    return *found;
}

int RideWorld::copies_of(std::string_view template_name) {
    return world.copies_of(template_name);
}

float RideWorld::x_of(std::string_view tag) {
    engine::GameObject* object = tagged(tag);
    // An ASSERT cannot be used in a function that returns a value, so a missing tag marks the test
    // failed and the caller goes on with 0.
    EXPECT_NE(object, nullptr) << "nothing carries " << tag;
    return object != nullptr ? object->position().x : 0;
}

}  // namespace ride_test
