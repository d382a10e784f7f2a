#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/GameControllerScript.h"
#include "support/test_world.h"

namespace bar_test {

// A test world with the ride's and the bar's real templates.
class BarWorld {
  public:
    explicit BarWorld(float frame_time = 1.0f / 60.0f);

    // The ride's and the bar's parts of "MainScene" with a canvas and the heart ledger.
    void start_ride();
    // A canvas and a controller without scenery or train; `extra` sets it up and adds objects.
    void start_bare(
        const std::function<void(engine::Scene&, ride::GameControllerScript&)>& extra = {});

    testing_support::TestWorld world;

    engine::Scene& scene() { return world.scene(); }
    ride::GameControllerScript& controller();
    engine::GameObject* tagged(std::string_view tag) { return scene().find_with_tag(tag).get(); }
    engine::ObjectHandle canvas() { return scene().find("Canvas"); }
    // Copies a template, under the canvas when asked; the copy has not had its first frame.
    engine::GameObject& place(std::string_view name, bool under_canvas = false);
    // Live copies of a template, not counting those removed this frame.
    int copies_of(std::string_view template_name);
    std::vector<engine::GameObject*> live_with_tag(std::string_view tag);
    // Steps frames holding the ride speed at `speed` before each one.
    void hold_speed(float speed, int frames);
};

}  // namespace bar_test
