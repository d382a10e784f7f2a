#pragma once

#include <string>
#include <string_view>

#include "content/corner.h"
#include "content/house_ads.h"
#include "content/main_scene.h"
#include "engine/game_object.h"
#include "menus/MIRABO_Gate_Script.h"
#include "shell/game_world.h"

namespace testing_support {

// The ride scene without the ride: the shell's half, the adverts and the grown-ups' corner.
class CornerWorld : public GameWorld {
  public:
    CornerWorld() {
        runtime().add_scene("CornerMain", [](engine::Scene& scene) {
            content::build_main_scene_shell(scene);
            content::add_ads_platform(scene);
            content::add_ad_managers(scene);
            content::build_main_scene_corner(scene);
        });
    }

    // A fresh launch of the corner scene on the stores as they were left.
    void launch() {
        relaunch_stores();
        start_scene("CornerMain");
        step();
    }

    // Taps the centre of the oldest live object with the tag; false when there is none.
    bool tap_tag(std::string_view tag) {
        for (const engine::ObjectHandle& handle : scene().find_all_with_tag(tag)) {
            if (!handle.get()->removal_pending()) {
                tap(handle.get()->position().xy());
                return true;
            }
        }
        return false;
    }

    // Taps the object with the name, or else the oldest with the tag.
    bool tap_tag_or_name(std::string_view name) {
        if (engine::GameObject* object = scene().find(name).get()) {
            tap(object->position().xy());
            return true;
        }
        return tap_tag(name);
    }

    // Taps a named child of the object with the name.
    bool tap_child_of(std::string_view parent_name, std::string_view name) {
        engine::GameObject* parent = scene().find(parent_name).get();
        return parent != nullptr && tap_below(*parent, name);
    }

    // Taps a named child of the oldest object with the tag.
    bool tap_child(std::string_view tag, std::string_view name) {
        for (const engine::ObjectHandle& handle : scene().find_all_with_tag(tag)) {
            if (!handle.get()->removal_pending()) {
                return tap_below(*handle.get(), name);
            }
        }
        return false;
    }

    // The answer the gate on screen asks for; -1 when none shows.
    int gate_answer() {
        engine::GameObject* gate = scene().find_with_tag("MIRABO_Gate").get();
        return gate != nullptr ? gate->get_component<menus::MIRABO_Gate_Script>()->right_answer
                               : -1;
    }

    // Types the digits on the gate's keypad and confirms them; false when a key is not there.
    bool enter_on_gate(const std::string& digits) {
        for (const char digit : digits) {
            if (!tap_child_of("keypad", std::string("key_") + digit)) {
                return false;
            }
            step();
        }
        if (!tap_child_of("keypad", "key_ok")) {
            return false;
        }
        step();
        return true;
    }

    // Taps a named child of the object.
    bool tap_below(engine::GameObject& parent, std::string_view name) {
        for (const engine::ObjectHandle& below : parent.children()) {
            if (below.get()->name() == name) {
                tap(below.get()->position().xy());
                return true;
            }
        }
        return false;
    }
};

}  // namespace testing_support
