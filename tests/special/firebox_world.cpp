/*
 * Builds a small ride scene for the firebox and additive tests and gives them ways to act on it.
 * The constructor registers and starts a scene with the canvas, ledger, controller and firebox,
 * and lets a tenth of a second pass before a test gets control. The helpers look their objects up
 * by name or tag at each call instead of keeping pointers, since buttons, tokens and pieces come
 * and go between frames.
 */
#include "firebox_world.h"

#include <gtest/gtest.h>

#include <string>

#include "content/firebox.h"
#include "content/templates.h"
#include "engine/animator.h"
#include "engine/tappable.h"
#include "special/firebox_names.h"

namespace special_test {
namespace {

// Used both as the template name given to the controller and as the tag that use_additive_button()
// searches for, so the template must carry its own name as its tag.
constexpr const char* kAdditiveButton = "SP_item_BTN";

// Indices start at 0: names("sl", 15) gives sl[0] to sl[14].
std::vector<std::string> names(std::string_view field, int count) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }
    return list;
}

}  // namespace

FireboxWorld::FireboxWorld(bool with_column) {
    world.add_game();
    world.runtime().add_scene("Firebox", [with_column](engine::Scene& s) {
        engine::Scene::Batch batch(s);
        content::add_script_folder(s);
        const engine::ObjectHandle canvas = s.create("Canvas");
        s.create("heart_controller").get()->add_component<hearts::heart_controller_Script>();
        engine::GameObject& holder = *s.create("BgController").get();
        holder.add_component<engine::AudioSource>();
        auto& c = holder.add_component<ride::GameControllerScript>();
        c.canvas = canvas;
        c.sl = names("sl", 15);
        c.FireGauge = names("FireGauge", 8);
        c.SP_item_BTN = kAdditiveButton;
        if (with_column) {
            c.btn = names("btn", 39);
        }
        content::build_main_scene_firebox(s);
    });
    world.start_scene("Firebox");
    // Until the train has popped in at its normal size, with the firebox on its cab.
    world.step_seconds(0.1);
}

ride::GameControllerScript& FireboxWorld::controller() {
    auto* found = scene().find_component<ride::GameControllerScript>("BgController");
    EXPECT_NE(found, nullptr);
    return *found;
}

hearts::heart_controller_Script& FireboxWorld::ledger() {
    auto* found = scene().find_component<hearts::heart_controller_Script>("heart_controller");
    EXPECT_NE(found, nullptr);
    return *found;
}

std::string FireboxWorld::door_state() {
    auto* door = scene().find_component<engine::Animator>("fire_box");
    return door != nullptr ? door->current_state() : "";
}

std::vector<engine::GameObject*> FireboxWorld::live_with_tag(std::string_view tag) {
    std::vector<engine::GameObject*> found;
    for (engine::ObjectHandle handle : scene().find_all_with_tag(tag)) {
        // An object on its way out can still be found by its tag, so it is skipped here and a
        // caller counts or taps just those that stay.
        if (!handle.get()->removal_pending()) {
            found.push_back(handle.get());
        }
    }
    return found;
}

engine::GameObject& FireboxWorld::place_token(int grade_index, float x) {
    engine::Placement placement;
    placement.parent = scene().find("Canvas");
    engine::GameObject* token =
        scene().instantiate(special::templates::additive_token(grade_index), placement).get();
    EXPECT_NE(token, nullptr);
    // Set after the instantiation, so x and 1.6 are relative to the canvas.
    token->set_local_position({x, 1.6f, -1.5f});
    return *token;
}

engine::GameObject& FireboxWorld::throw_piece(int grade_index, float x, float y) {
    engine::Placement placement;
    placement.parent = scene().find("Canvas");
    placement.position = engine::Vec3{x, y, -1.5f};
    engine::GameObject* piece =
        scene().instantiate(special::templates::additive_piece(grade_index), placement).get();
    EXPECT_NE(piece, nullptr);
    return *piece;
}

void FireboxWorld::use_additive_button() {
    engine::GameObject* button = scene().find_with_tag(kAdditiveButton).get();
    ASSERT_NE(button, nullptr) << "no additive button on screen";
    auto* tap = button->get_component<engine::Tappable>();
    ASSERT_NE(tap, nullptr);
    // Works on a copy, because the tap makes the button leave and its own handler could go with it
    // while still running.
    auto handler = tap->on_click;
    handler();
}

void FireboxWorld::hold_speed(float speed, double seconds) {
    const double until = scene().time() + seconds;
    // The small tolerance keeps rounding in the summed time from adding one more frame. The speed
    // is written before the step, so whatever the last frame does to it is still there when this
    // returns.
    while (scene().time() < until - 1e-9) {
        controller().speed_densha = speed;
        world.step();
    }
}

}  // namespace special_test
