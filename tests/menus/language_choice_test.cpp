// The language a parent chooses on the parents' page: which language wins, that it applies at
// once to what is on screen, and that it is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "review/corner_world.h"
#include "shell/LocalizationController.h"
#include "shell/language_choice.h"

namespace {

using shell::LanguageChoice;
using testing_support::CornerWorld;

struct Case {
    const char* device;
    bool named;  // the language was named for the run (--lang)
    LanguageChoice choice;
    bool japanese;
};

TEST(LanguageChoice, ANamedLanguageWinsThenTheParentsThenTheDevices) {
    const std::vector<Case> cases{
        {"ja", false, LanguageChoice::device, true},
        {"en", false, LanguageChoice::device, false},
        {"ja", false, LanguageChoice::english, false},
        {"en", false, LanguageChoice::japanese, true},
        {"ja", true, LanguageChoice::english, true},
        {"en", true, LanguageChoice::japanese, false},
        {"fr", false, LanguageChoice::japanese, true},
        {"fr", false, LanguageChoice::device, false},
    };
    for (const Case& c : cases) {
        CornerWorld world;
        world.device().language = c.device;
        world.device().language_named = c.named;
        world.preferences().set_string("language",
                                       std::string(shell::language_choice_name(c.choice)));
        world.start_scene("TitleScene");
        for (const char* holder : {"_ScriptFolder", "Localization"}) {
            EXPECT_EQ(
                world.scene().find_component<shell::LocalizationController>(holder)->IsJapanese(),
                c.japanese)
                << c.device << " named " << c.named << " chose "
                << shell::language_choice_name(c.choice);
        }
        EXPECT_EQ(world.scene().text_language(), c.japanese ? "ja" : "en");
    }
}

class ParentsLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        world.device().language = "ja";
        open_page();
    }
    void open_page() {
        world.start_scene("TitleScene");
        world.step(2);
        ASSERT_TRUE(world.tap_tag_or_name("SET_menu_Title"));
        ASSERT_TRUE(world.tap_child("Set_menu", "setting_btn"));
        ASSERT_TRUE(world.enter_on_gate(std::to_string(world.gate_answer())));
        ASSERT_EQ(world.tagged("parents_page"), 1u);
    }
    std::string sprite_of(std::string_view name) {
        return world.scene().find(name).get()->get_component<engine::SpriteRenderer>()->sprite;
    }
    std::string words_of(std::string_view name) {
        engine::GameObject* object = world.scene().find(name).get();
        return object->children()[0].get()->get_component<engine::SpriteRenderer>()->sprite;
    }
    bool japanese() {
        return world.scene()
            .find_component<shell::LocalizationController>("_ScriptFolder")
            ->IsJapanese();
    }

    CornerWorld world;
};

TEST_F(ParentsLanguage, AChoiceAppliesAtOnceToPicturesAndTexts) {
    auto title_name = [this] {
        return world.scene()
            .find_with_tag("title_moji")
            .get()
            ->get_component<engine::SpriteRenderer>()
            ->sprite;
    };
    ASSERT_EQ(title_name(), "txt_title_ja");
    ASSERT_TRUE(world.tap_child("parents_page", "lang_en_btn"));
    world.step();
    EXPECT_FALSE(japanese());
    EXPECT_FALSE(
        world.scene().find_component<shell::LocalizationController>("Localization")->IsJapanese());
    EXPECT_EQ(world.scene().text_language(), "en");
    // What was on screen before: the title's name, the start button and its words.
    EXPECT_EQ(title_name(), "txt_title_en");
    EXPECT_EQ(sprite_of("StartBtn"), "start_btn_en");
    EXPECT_EQ(words_of("StartBtn"), "txt_start_en");
    // The page itself comes back in English, with English outside pages and the choice lit.
    EXPECT_EQ(world.copies("parents_page_e"), 1u);
    EXPECT_EQ(world.copies("parents_page_j"), 0u);
    EXPECT_EQ(sprite_of("lang_en_btn"), "parents_chip_on");
    EXPECT_EQ(sprite_of("lang_device_btn"), "parents_chip_off");
    EXPECT_EQ(world.preferences().get_string("language", ""), "en");

    ASSERT_TRUE(world.tap_child("parents_page", "lang_device_btn"));
    world.step();
    EXPECT_TRUE(japanese()) << "back to the device's language";
    EXPECT_EQ(world.copies("parents_page_j"), 1u);
    EXPECT_EQ(sprite_of("StartBtn"), "start_btn_ja");
}

TEST_F(ParentsLanguage, TheChoiceIsKeptAndANamedLanguageStillWins) {
    ASSERT_TRUE(world.tap_child("parents_page", "lang_en_btn"));
    world.relaunch_stores();
    world.start_scene("TitleScene");
    world.step(2);
    EXPECT_FALSE(japanese()) << "kept across launches";
    EXPECT_EQ(sprite_of("StartBtn"), "start_btn_en");

    world.device().language_named = true;
    world.relaunch_stores();
    world.start_scene("TitleScene");
    world.step(2);
    EXPECT_TRUE(japanese()) << "the language named for the run wins";
    // The parents' choice is still shown, and still kept, for runs that name none.
    open_page();
    EXPECT_EQ(sprite_of("lang_en_btn"), "parents_chip_on");
    ASSERT_TRUE(world.tap_child("parents_page", "lang_en_btn"));
    EXPECT_TRUE(japanese());
    EXPECT_EQ(world.copies("parents_page_j"), 1u);
}

}  // namespace
