/*
 * Builds either of two test scenes in a game world and gives tests short ways to reach into the
 * one that is running. A start call comes first, because the lookups, the placing of copies and
 * the speed loop all go through the current scene. The controller is found by its object's name,
 * so both kinds of scene have to offer it as "BgController".
 */
#include "bar_world.h"

#include <gtest/gtest.h>

#include "content/bar.h"
#include "engine/audio_source.h"
#include "engine/templates.h"
#include "hearts/heart_controller_Script.h"

namespace content {
void build_main_scene_ride(engine::Scene& scene);
}  // namespace content

namespace bar_test {

BarWorld::BarWorld(float frame_time) : world(frame_time) {
    world.add_game();
}

void BarWorld::start_ride() {
    world.runtime().add_scene("MainScene", [](engine::Scene& s) {
        s.create("Canvas");
        s.create("heart_controller").get()->add_component<hearts::heart_controller_Script>();
        content::build_main_scene_ride(s);
        content::build_main_scene_bar(s);
    });
    world.start_scene("MainScene");
}

void BarWorld::start_bare(
    const std::function<void(engine::Scene&, ride::GameControllerScript&)>& extra) {
    // `extra` is captured by copy, so the builder owns its function even if it runs after the
    // caller's temporary argument is gone.
    world.runtime().add_scene("Bare", [extra](engine::Scene& s) {
        engine::Scene::Batch batch(s);
        s.create("Canvas");
        engine::GameObject& holder = *s.create("BgController").get();
        holder.add_component<engine::AudioSource>();
        auto& c = holder.add_component<ride::GameControllerScript>();
        c.canvas = s.find("Canvas");
        // The default argument is an empty function, and calling that would throw. It runs last,
        // so it can replace the canvas set above.
        if (extra) {
            extra(s, c);
        }
    });
    world.start_scene("Bare");
}

ride::GameControllerScript& BarWorld::controller() {
    auto* found = scene().find_component<ride::GameControllerScript>("BgController");
    EXPECT_NE(found, nullptr);
    return *found;
}

engine::GameObject& BarWorld::place(std::string_view name, bool under_canvas) {
    engine::Placement placement;
    if (under_canvas) {
        placement.parent = canvas();
    }
    engine::GameObject* made = scene().instantiate(name, placement).get();
    EXPECT_NE(made, nullptr) << "no template " << name;
    return *made;
}

int BarWorld::copies_of(std::string_view template_name) {
    return world.copies_of(template_name);
}

std::vector<engine::GameObject*> BarWorld::live_with_tag(std::string_view tag) {
    std::vector<engine::GameObject*> found;
    for (engine::ObjectHandle handle : scene().find_all_with_tag(tag)) {
        // An object marked for removal can still turn up under its tag, so it is dropped here.
        if (!handle.get()->removal_pending()) {
            found.push_back(handle.get());
        }
    }
    return found;
}

void BarWorld::hold_speed(float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Set again before each step because the ride's own scripts may change the speed during a
        // frame; after the last step it is whatever that frame left.
        controller().speed_densha = speed;
        world.step();
    }
}

}  // namespace bar_test
