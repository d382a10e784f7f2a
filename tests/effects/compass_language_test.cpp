#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/test_world.h"

namespace {

// The compass label is a text key; it must follow the scene's language decision, which the
// English switch can turn away from the device's.
TEST(CompassLanguage, LabelFollowsTheScenesLanguageNotTheDevices) {
    struct Case {
        const char* device;
        bool force_english;
        const char* shown;
    };
    for (const Case c :
         {Case{"ja", false, "ja"}, Case{"ja", true, "en"}, Case{"en", false, "en"}}) {
        testing_support::TestWorld world;
        world.device().language = c.device;
        if (c.force_english) {
            world.overrides().set("LocalizationController", "ForceEnglish", "true");
        }
        world.add_game();
        engine::Scene& scene = world.start_scene("MainScene");
        world.step(2);
        engine::GameObject* badge = scene.find_with_tag("moji").get();
        ASSERT_NE(badge, nullptr);
        const auto labels = badge->components_in_children<engine::TextLabel>();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->language, c.shown) << c.device << " " << c.force_english;
    }
}

}  // namespace
