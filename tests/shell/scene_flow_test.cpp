/*
 * Follows the player from the intro through the title to the ride, and checks what each step
 * writes to the stores. Each test builds its own GameWorld, prepares device, stores and overrides,
 * and only then starts a scene. Scene changes take effect after the frame that asked for them, so
 * the tests step with reaches instead of expecting the new scene at once. Relaunching the stores
 * shows which values were really flushed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/sprite.h"
#include "hearts/heart_controller_Script.h"
#include "shell/StartBtnScript.h"
#include "shell/UnderstandBtnScript.h"
#include "shell/game_world.h"
#include "shell/intro_controller_Script.h"

namespace {

using testing_support::GameWorld;

// Steps until the runtime has moved to `scene` or `frames` have passed.
bool reaches(GameWorld& world, const std::string& scene, int frames = 10) {
    // The name is tested before each step, so a scene that is already current costs no frame.
    for (int i = 0; i < frames && world.scene().name() != scene; ++i) {
        world.step();
    }
    return world.scene().name() == scene;
}

struct IntroCase {
    const char* name;
    int kidou_before;  // -1: never written
    bool force_test;
    int kidou_after;
    const char* log_line;
};

class Intro : public ::testing::TestWithParam<IntroCase> {};

TEST_P(Intro, RecordsTheLaunchAndGoesToTheTitle) {
    GameWorld world;
    // A negative value leaves the key unwritten, which is how the first launch differs from a
    // stored 0.
    if (GetParam().kidou_before >= 0) {
        world.preferences().set_int("kidou", GetParam().kidou_before);
        // Without this flush the relaunch below would drop the prepared value, and each case would
        // look like a first launch.
        world.preferences().flush();
    }
    if (GetParam().force_test) {
        world.overrides().add("intro_controller_Script.ForceTest=true");
    }
    world.relaunch_stores();
    world.start_scene("intro");
    world.step();
    EXPECT_TRUE(world.scene().find("Canvas").get() != nullptr);
    EXPECT_TRUE(reaches(world, "TitleScene"));
    EXPECT_TRUE(world.log().contains(GetParam().log_line));
    // The inequality works as an exclusive or: the Android line must be in the log exactly when
    // ForceTest is off.
    EXPECT_TRUE(world.log().contains("androidだにゃー") != GetParam().force_test);
    world.relaunch_stores();  // what was flushed is what the next launch reads
    EXPECT_EQ(world.preferences().get_int("kidou", -1), GetParam().kidou_after);
}

// A missing count becomes 1, a count of 1 stays 1 on later launches, and ForceTest takes 1 back to
// 0. All three still go on to the title.
INSTANTIATE_TEST_SUITE_P(Launches, Intro,
                         ::testing::Values(IntroCase{"First", -1, false, 1, "起動回数追加1"},
                                           IntroCase{"Later", 1, false, 1, "2回目以降1"},
                                           IntroCase{"ForceTest", 1, true, 0,
                                                     "テストモードで起動"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Intro, IPhoneStopsAfterItsLogLine) {
    GameWorld world;
    world.device().kind = engine::PlatformKind::ios;
    world.start_scene("intro");
    // This uses up all ten default frames, so the intro had time to move on and did not.
    EXPECT_FALSE(reaches(world, "TitleScene"));
    EXPECT_TRUE(world.log().contains("iOSだにゃー"));
    EXPECT_EQ(
        world.scene().find_component<shell::intro_controller_Script>("intro_controller")->oscheck,
        1);
}

struct TitleCase {
    const char* language;
    const char* title;
    const char* button;
    const char* face;
};

class Title : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Title, ShowsTitleThenBobbingStartButtonInTheLanguage) {
    GameWorld world;
    world.device().language = GetParam().language;
    world.start_scene("TitleScene");
    world.step(2);  // the title's copies start in the frame after they are made
    ASSERT_EQ(world.copies(GetParam().title), 1u);
    ASSERT_EQ(world.copies(GetParam().button), 1u);
    // The reference is kept over all the frames below, so the button must live through the whole
    // loop.
    engine::GameObject& button = *world.scene().find("StartBtn").get();
    EXPECT_LT(world.scene().find_with_tag("title_moji").get()->serial(), button.serial());
    EXPECT_EQ(button.get_component<engine::SpriteRenderer>()->sprite, GetParam().face);

    // Down to (0, -13, -47) canvas pixels and back, again and again.
    float lowest = 0;
    // Starts below the expected range, which ends near -0.18, so the first frame replaces it.
    float highest = -1;
    for (int frame = 0; frame < 72; ++frame) {
        world.step();
        lowest = std::min(lowest, button.local_position().y);
        highest = std::max(highest, button.local_position().y);
        // Depth must hold in every frame, as the bob moves only y. With 72 canvas pixels to a
        // world unit, -47 is about -0.653 and the lowest point, -13, about -0.181.
        EXPECT_FLOAT_EQ(button.local_position().z, -47.0f / 72);
    }
    EXPECT_NEAR(lowest, -13.0f / 72, 1e-3);
    EXPECT_NEAR(highest, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Title,
    ::testing::Values(TitleCase{"ja", "title_name_j", "start_btn_j", "start_btn_ja"},
                      TitleCase{"en", "title_name_e", "start_btn_e", "start_btn_en"}));

TEST(StartButton, ClearsTheTitleShowsTheLoadPanelAndLoadsTheRide) {
    GameWorld world;
    world.start_scene("TitleScene");
    world.step();
    // Puts a tagged object in the scene by hand, so that the press has a menu to clear.
    world.scene().create("menu").get()->add_tag("Set_menu_title");
    world.step();

    const engine::Vec2 at = world.centre_of("StartBtn");
    // The pointer takes screen coordinates, so the button's world centre goes through the camera
    // first.
    world.runtime().set_pointer(world.scene().camera().world_to_screen(at), true);
    world.step();
    // The frame that took the press has ended; the ride scene is not there yet.
    ASSERT_EQ(world.scene().name(), "TitleScene");
    EXPECT_EQ(world.tagged("title_moji"), 0u);
    EXPECT_EQ(world.tagged("Set_menu_title"), 0u);
    EXPECT_FALSE(world.scene().find("BG"));
    EXPECT_FALSE(world.scene().find("StartBtn"));
    EXPECT_TRUE(world.scene().find("LoadPanel").get()->active());
    // Lets go before the ride loads, so the press is not still held in the new scene.
    world.runtime().set_pointer(world.scene().camera().world_to_screen(at), false);

    EXPECT_TRUE(reaches(world, "MainScene"));
    world.step();
    EXPECT_TRUE(world.scene().find("BgController"));
    EXPECT_EQ(
        world.scene().find_component<hearts::heart_controller_Script>("heart_controller")->heart,
        8);
    EXPECT_EQ(world.copies("login_j"), 1u);
}

TEST(StartButton, ForceTest1ResetsTheSaveSoTheRideStartsAsAFirstLaunch) {
    GameWorld world;
    // Fills both stores as a used save with 40 hearts and today's date, so that each value checked
    // below has to change to pass.
    world.save_store().save_int("heartCount", 40);
    world.save_store().save_int("kidouCount", 1);
    world.save_store().save_bool("easyS_sumi", true);
    world.save_store().save_date("todayNow", world.device().date);
    world.preferences().set_int("kidou", 1);
    world.preferences().set_int("SaveHeart", 4);
    world.preferences().flush();
    world.overrides().add("StartBtnScript.ForceTest1=true");
    world.start_scene("TitleScene");
    world.step(2);

    // The fallback differs from the expected value here and in the checks below, so a key that was
    // merely deleted would fail: zero or false must really be stored.
    EXPECT_EQ(world.save_store().load_int("heartCount", -1), 0);
    EXPECT_EQ(world.save_store().load_int("kidouCount", -1), 0);
    EXPECT_EQ(world.save_store().load_date("todayNow"), (engine::Date{2017, 11, 4}));
    EXPECT_FALSE(world.save_store().load_bool("easyS_sumi", true));
    // Drops whatever was not flushed, so the zeros below are what a next launch would read.
    world.relaunch_stores();
    EXPECT_EQ(world.preferences().get_int("kidou", -1), 0);
    EXPECT_EQ(world.preferences().get_int("SaveHeart", -1), 0);

    world.start_scene("ShellMain");
    world.step();
    // The same 8 hearts and single login panel as the ride shows on an empty save; none of the 40
    // prepared hearts is left.
    EXPECT_EQ(
        world.scene().find_component<hearts::heart_controller_Script>("heart_controller")->heart,
        8);
    EXPECT_EQ(world.copies("login_j"), 1u);
}

TEST(UnderstandButton, LoadsTheTitleFromWhereverItIs) {
    GameWorld world;
    world.start_scene("ShellMain");
    engine::GameObject& button = *world.scene().create("understand").get();
    auto& understand = button.add_component<shell::UnderstandBtnScript>();
    world.step();
    // Calls the handler directly, with no pointer. The load panel must show within this call,
    // while the title comes only after further frames.
    understand.onClickAct();
    EXPECT_TRUE(world.scene().find("LoadPanel").get()->active());
    EXPECT_TRUE(reaches(world, "TitleScene"));
}

}  // namespace
