#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/GameControllerScript.h"
#include "support/test_world.h"

namespace ride_test {

// The heart ledger on "heart_controller", for tests of the SP flag.
void add_heart_ledger(engine::Scene& scene);

// A test world holding the ride's part of "MainScene" with its real templates, and the few
// scene objects the shell's part would bring ("_ScriptFolder", "Localization", "Canvas").
class RideWorld {
  public:
    explicit RideWorld(float frame_time = 1.0f / 60.0f);

    // Builds the scene; `before_ride` may add objects the ride expects to find on creation.
    void start(const std::function<void(engine::Scene&)>& before_ride = {});
    // A scene with nothing but the controller: no templates, no stations.
    void start_bare_controller();

    testing_support::TestWorld world;

    engine::Scene& scene() { return world.scene(); }
    ride::GameControllerScript& controller();
    engine::GameObject* tagged(std::string_view tag) { return scene().find_with_tag(tag).get(); }
    engine::GameObject* named(std::string_view name) { return scene().find(name).get(); }
    // Live objects copied from the template of that name.
    int copies_of(std::string_view template_name);
    // The x of a tagged object; fails the test when nothing carries the tag.
    float x_of(std::string_view tag);
};

}  // namespace ride_test
