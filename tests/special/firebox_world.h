#pragma once

#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "hearts/heart_controller_Script.h"
#include "ride/GameControllerScript.h"
#include "support/test_world.h"

namespace special_test {

// A ride with the real templates, reduced to what the firebox and the additive touch: the
// script folder, canvas, heart ledger, controller with its train and gauges, and "fire_box".
// Without a column unless asked, and without the starting station, so nothing else moves the
// speed. Where the game has no additive button template yet, "SP_item_BTN" is a plain stand-in
// whose tap does what the real one does: clear the grade flags, put token 0 in play, leave.
class FireboxWorld {
  public:
    explicit FireboxWorld(bool with_column = false);

    testing_support::TestWorld world;

    engine::Scene& scene() { return world.scene(); }
    ride::GameControllerScript& controller();
    hearts::heart_controller_Script& ledger();
    void set_sp_mode(bool on) { ledger().sp_BTN_on = on ? 1 : 0; }
    // The door's animation state: "shut", "opening", "open" or "closing".
    std::string door_state();
    std::vector<engine::GameObject*> live_with_tag(std::string_view tag);
    int copies_of(std::string_view template_name) { return world.copies_of(template_name); }
    // Puts token `grade_index` in play under the canvas at (x, 1.6).
    engine::GameObject& place_token(int grade_index, float x);
    // A piece thrown from (x, y) under the canvas, as a caught token throws it.
    engine::GameObject& throw_piece(int grade_index, float x = -2, float y = 1);
    // Taps the additive button on screen through its own handler.
    void use_additive_button();
    // Steps frames holding the ride speed at `speed` before each one.
    void hold_speed(float speed, double seconds);
};

}  // namespace special_test
