/*
 * Checks how the shell decides on a language, how that choice reaches sprites, and that sound
 * effects do not silence one another. Each test sets the device language or an override first,
 * then starts the shell scene, because the choice is made while the scene is created. The tests
 * then read the controllers, the log, the sprites or the play counts. Where no step follows
 * creation, the absence is deliberate: the result must already be there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio_source.h"
#include "engine/sprite.h"
#include "shell/Audio_Controller.h"
#include "shell/LocalizationController.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/game_world.h"

namespace {

using testing_support::GameWorld;

// One device setting and its outcome: the flag both controllers must report and the log line for
// the branch taken.
struct LanguageCase {
    const char* device;
    bool force_english;
    bool japanese;
    const char* log_line;
};

class Localization : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Localization, DecidesOnCreationForEveryScene) {
    GameWorld world;
    world.device().language = GetParam().device;
    if (GetParam().force_english) {
        // The override must be in place before the scene starts, since a controller that has
        // already decided would not be affected.
        ASSERT_TRUE(world.overrides().add("LocalizationController.ForceEnglish=true"));
    }
    // The ride scene reads the flag on creation; it must already be decided then.
    world.start_scene("ShellMain");
    // Both holders carry their own controller and must agree. No frame is stepped before this, so
    // a decision put off to the first step would fail.
    for (const char* holder : {"_ScriptFolder", "Localization"}) {
        auto* localization = world.scene().find_component<shell::LocalizationController>(holder);
        ASSERT_NE(localization, nullptr) << holder;
        EXPECT_EQ(localization->IsJapanese(), GetParam().japanese) << holder;
    }
    EXPECT_TRUE(world.log().contains(GetParam().log_line));
}

// The cases mark the limits of the match: a region suffix as in ja-JP still counts as Japanese, jv
// shares only the first letter and does not, and forcing English beats a Japanese device.
INSTANTIATE_TEST_SUITE_P(
    Languages, Localization,
    ::testing::Values(LanguageCase{"ja", false, true, "ローカリゼーション自動　日本語だ"},
                      LanguageCase{"ja-JP", false, true, "ローカリゼーション自動　日本語だ"},
                      LanguageCase{"en", false, false, "ローカリゼーション自動　外国語だ"},
                      LanguageCase{"zh", false, false, "ローカリゼーション自動　外国語だ"},
                      LanguageCase{"ko", false, false, "ローカリゼーション自動　外国語だ"},
                      LanguageCase{"jv", false, false, "ローカリゼーション自動　外国語だ"},
                      LanguageCase{"ja", true, false, "ローカリゼーション　強制的に英語にする"}));

TEST(SoundEffects, EffectsInOneFrameAllSound) {
    GameWorld world;
    world.start_scene("ShellMain");
    world.step();
    auto& player = *world.scene().find_component<shell::Audio_Controller>("_ScriptFolder");
    player.popup_open_se();
    player.popup_close_se();
    player.kirakira_se();
    player.po_se();
    player.gachan_se();
    player.bom_se();
    // The same effect is asked for twice with no step between, so it must count 2: a later request
    // in the frame neither replaces nor swallows an earlier one.
    player.popup_open_se();
    EXPECT_EQ(world.audio().plays("pop"), 2);
    for (const char* label : {"pui", "kirakirarin", "po", "gachan", "bom"}) {
        EXPECT_EQ(world.audio().plays(label), 1) << label;
    }
}

TEST(LanguageFace, SpriteTakesTheFaceOfTheLanguage) {
    for (const char* language : {"ja", "fr"}) {
        GameWorld world;
        world.device().language = language;
        world.start_scene("ShellMain");
        engine::GameObject& sign = *world.scene().create("sign").get();
        // The renderer starts with a picture that is neither face, so the check passes only if the
        // script really changed it.
        sign.add_component<engine::SpriteRenderer>("blank");
        auto& face = sign.add_component<shell::Sprite_Change_Script>();
        face.Sprite_Change_j = "sign_ja";
        face.Sprite_Change_e = "sign_en";
        // The faces are assigned after the component is added, so this test lets one frame pass
        // before reading the sprite.
        world.step();
        EXPECT_EQ(sign.get_component<engine::SpriteRenderer>()->sprite,
                  std::string(language) == "ja" ? "sign_ja" : "sign_en");
    }
}

// A copy made during a frame is drawn in that frame, before its first frame step: it shows the
// face of the language from the start, never the other one for a frame.
TEST(LanguageFace, ACopyMadeDuringAFrameShowsItsFaceFromTheStart) {
    for (const char* language : {"ja", "fr"}) {
        GameWorld world;
        world.device().language = language;
        world.start_scene("ShellMain");
        world.step();
        // The copy is made after a completed step and none follows, so its sprite must have been
        // chosen during instantiation.
        engine::GameObject* banner = world.scene().instantiate("house_banner").get();
        ASSERT_NE(banner, nullptr);
        const auto faces = banner->components_in_children<shell::Sprite_Change_Script>();
        ASSERT_EQ(faces.size(), 1u);
        const shell::Sprite_Change_Script& face = *faces.front();
        // The script may sit on a child of the banner, so the renderer is read from the object
        // that carries the script and not from the banner itself.
        engine::GameObject* words = &face.object();
        EXPECT_EQ(words->get_component<engine::SpriteRenderer>()->sprite,
                  std::string(language) == "ja" ? face.Sprite_Change_j : face.Sprite_Change_e)
            << language;
    }
}

}  // namespace
