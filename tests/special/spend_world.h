/*
 * Starts the full ride scene from a prepared save and gives the purchase and advert tests short
 * ways to reach it. A test calls start() first, which writes the settings and save values and then
 * loads the scene; the accessors and tap helpers work on whatever scene is current. start() can be
 * called again on the same world to begin afresh with another heart count.
 */
#pragma once

#include <string>

#include "ads/HouseAds.h"
#include "ads/ads_platform.h"
#include "engine/game_object.h"
#include "hearts/heart_controller_Script.h"
#include "ride/GameControllerScript.h"
#include "shell/game_world.h"

namespace special_test {

// The whole ride scene started from a save with `hearts` hearts on a day already played, with
// house adverts that load in 0.1 s and run 2 s.
class SpendWorld : public testing_support::GameWorld {
  public:
    explicit SpendWorld(float frame_time = 1.0f / 60.0f) { set_frame_time(frame_time); }

    // Overrides, save values and language are set before the scene starts, so its scripts find
    // them on their first frame. The language also decides popup names: tests on "ja" look for
    // endings such as "_j".
    void start(int hearts, const std::string& language = "ja") {
        overrides().add("HouseAds.load_delay=0.1");
        overrides().add("HouseAds.ad_length=2");
        overrides().add("HouseAds.reward_close_delay=1");
        save_store().save_bool("easyS_sumi", true);
        save_store().save_int("kidouCount", 1);
        save_store().save_int("heartCount", hearts);
        save_store().save_date("todayNow", device().date);
        device().language = language;
        start_scene("MainScene");
        step();
    }

    // Looked up on each call because start() loads a new scene. A reference taken before a restart
    // should not be used after it.
    hearts::heart_controller_Script& ledger() {
        return *scene().find_component<hearts::heart_controller_Script>("heart_controller");
    }
    ride::GameControllerScript& ride() {
        return *scene().find_component<ride::GameControllerScript>("BgController");
    }
    ads::HouseAds& house() {
        return *scene().find_component<ads::HouseAds>(std::string(ads::kPlatformObject));
    }
    engine::GameObject* tagged_object(std::string_view tag) {
        return scene().find_with_tag(tag).get();
    }
    // Taps the centre of the first live object with the name.
    void tap_named(std::string_view name) {
        for (const engine::ObjectHandle& handle : scene().objects()) {
            const engine::GameObject* object = handle.get();
            // Objects on their way out or inactive are passed over, so a closing popup's button
            // does not take the tap meant for a new one.
            if (object->name() == name && !object->removal_pending() && object->active()) {
                tap(object->position().xy());
                return;
            }
        }
        ADD_FAILURE() << "nothing named " << name << " to tap";
    }
    float train_scale() { return scene().find_with_tag("densha_0").get()->local_scale().x; }
};

}  // namespace special_test
