// Bedtime: the day's play time as the parents set it, the train stopping at the next station and
// falling asleep in its shed, the title's sleeping train, and a parent granting more time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bedtime/Bedtime_Script.h"
#include "bedtime/Bedtime_title_Script.h"
#include "bedtime/Night_Script.h"
#include "engine/game_object.h"
#include "engine/tappable.h"
#include "review/corner_world.h"
#include "ride/Eki_Script.h"
#include "ride/GameControllerScript.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"
#include "shell/play_time.h"
#include "shell/saved_keys.h"

namespace {

using engine::Date;
using testing_support::CornerWorld;

constexpr Date kToday{2027, 3, 1};

TEST(PlayToday, ALaterDayStartsAfreshAndAnEarlierOneCountsAsTheSavedDay) {
    struct Case {
        std::optional<Date> saved;
        Date today;
        Date day;
        int played;
    };
    const std::vector<Case> cases{
        {std::nullopt, kToday, kToday, 0},
        {kToday, kToday, kToday, 600},
        {Date{2027, 2, 28}, kToday, kToday, 0},
        {Date{2027, 3, 2}, kToday, Date{2027, 3, 2}, 600},  // the clock was set back
        {Date{2028, 1, 1}, kToday, Date{2028, 1, 1}, 600},
    };
    for (const Case& c : cases) {
        CornerWorld world;
        world.device().date = c.today;
        if (c.saved) {
            world.save_store().save_date(shell::saved::kPlayDay, *c.saved);
            world.save_store().save_int(shell::saved::kPlayedSeconds, 600);
            world.save_store().save_int(shell::saved::kExtraMinutes, 15);
        }
        world.start_empty_scene();
        const shell::PlayToday today = shell::play_today(world.scene());
        EXPECT_EQ(today.day, c.day) << c.today.to_string();
        EXPECT_EQ(today.played_seconds, c.played) << c.today.to_string();
        EXPECT_EQ(today.extra_minutes, c.played == 0 ? 0 : 15);
    }
}

TEST(PlayToday, MoreTimeCountsFromNowAndOnlyThePagesChoicesAreLimits) {
    CornerWorld world;
    world.device().date = kToday;
    world.start_empty_scene();
    for (std::int32_t odd : {7, -15, 1000}) {
        shell::set_play_time_limit(world.scene(), odd);
        EXPECT_EQ(shell::play_time_limit(world.scene()), 0) << odd;
    }
    shell::set_play_time_limit(world.scene(), 15);
    // Forty minutes played, then the limit was lowered to fifteen: more time gives fifteen
    // minutes from now, not what is left of fifteen on top of fifteen.
    world.save_store().save_date(shell::saved::kPlayDay, kToday);
    world.save_store().save_int(shell::saved::kPlayedSeconds, 40 * 60);
    EXPECT_TRUE(shell::play_time_over(world.scene()));
    shell::grant_more_time(world.scene(), 15);
    EXPECT_EQ(shell::play_seconds_left(world.scene(), shell::play_today(world.scene())), 15 * 60);
}

class Bedtime : public ::testing::Test {
  protected:
    void SetUp() override {
        world.device().date = kToday;
        world.device().language = "en";
        world.set_frame_time(1.0f / 30);
        // Already rated, and the day's hearts given: nothing else comes up over the ride.
        world.save_store().save_int("review", 1);
        world.save_store().save_int("kidouCount", 1);
        world.save_store().save_date("todayNow", kToday);
        world.preferences().set_int(shell::saved::kPlayTimeMinutes, 15);
        world.preferences().flush();
    }
    void played(int seconds) {
        world.save_store().save_date(shell::saved::kPlayDay, kToday);
        world.save_store().save_int(shell::saved::kPlayedSeconds, seconds);
    }
    void ride() {
        world.start_scene("MainScene");
        world.step(2);
    }
    bedtime::Bedtime_Script& bedtime() {
        return *world.scene().find_component<bedtime::Bedtime_Script>("Bedtime");
    }
    ride::GameControllerScript& controller() { return *ride::find_controller(world.scene()).get(); }
    engine::GameObject* train() {
        for (const engine::ObjectHandle& handle :
             world.scene().find_all_with_tag(ride::tags::kTrain)) {
            return handle.get();
        }
        return nullptr;
    }
    // Steps until the ride's bedtime is in `state`, for at most `seconds`; the seconds it took.
    std::optional<double> until(const std::string& state, double seconds) {
        const double from = world.scene().time();
        while (world.scene().time() - from < seconds) {
            if (bedtime().state == state) {
                return world.scene().time() - from;
            }
            world.step();
        }
        return std::nullopt;
    }
    // Through the night's copy of the gear, the support menu and the gate, to the parents' page.
    void open_parents_page() {
        ASSERT_TRUE(world.tap_tag_or_name("night_gear"));
        ASSERT_TRUE(world.tap_child("Set_menu", "setting_btn"));
        ASSERT_TRUE(world.enter_on_gate(std::to_string(world.gate_answer())));
        ASSERT_EQ(world.tagged("parents_page"), 1u);
    }

    CornerWorld world;
};

TEST_F(Bedtime, WhenTimeIsUpTheTrainStopsAtTheNextStationAndSleeps) {
    played(15 * 60 - 5);
    ride();
    EXPECT_EQ(bedtime().state, "playing");
    ASSERT_TRUE(until("to_station", 7));
    // None was coming, so one was called up, far off to the left.
    ASSERT_EQ(world.scene().components_of_type<ride::Eki_Script>().size(), 1u);
    const std::optional<double> took = until("asleep", 60);
    ASSERT_TRUE(took);
    EXPECT_GT(*took, 5) << "it went on to the station first";
    const float station_x =
        world.scene().components_of_type<ride::Eki_Script>()[0]->object().position().x;
    EXPECT_GE(station_x, bedtime::Bedtime_Script::kPlatformX - 0.01f);
    EXPECT_LE(station_x, 3.0f) << "it stopped at the platform";
    world.step();
    EXPECT_EQ(world.tagged("bedtime_night"), 1u);
    EXPECT_TRUE(train()->active()) << "the train stays until its shed comes up in the dusk";
    world.step_seconds(bedtime::Night_Script::kShedComesAfter + 0.1);
    EXPECT_FALSE(train()->active()) << "the train sleeps in its shed";
    EXPECT_EQ(world.audio().plays("lullaby"), 1);
    // Nothing sends it off again: not the station's departure, not a tap on the train or on a
    // button.
    const int bells = world.audio().plays("bell");
    world.tap({0.9f, -0.8f});
    world.tap({0, 0});
    world.step_seconds(8);
    EXPECT_EQ(controller().speed_densha, 0);
    EXPECT_EQ(world.audio().plays("bell"), bells);
    EXPECT_EQ(bedtime().state, "asleep");
    EXPECT_EQ(world.save_store().load_int(shell::saved::kPlayedSeconds, 0), 15 * 60);
}

TEST_F(Bedtime, WithNoStationComingItSleepsWithinAMinute) {
    played(15 * 60 - 1);
    ride();
    ASSERT_TRUE(until("to_station", 3));
    for (ride::Eki_Script* station : world.scene().components_of_type<ride::Eki_Script>()) {
        world.scene().remove(station->object_handle());
    }
    const std::optional<double> took = until("asleep", 61);
    ASSERT_TRUE(took);
    EXPECT_GT(*took, 59);
    EXPECT_EQ(controller().speed_densha, 0);
}

TEST_F(Bedtime, ADayAlreadyOverStartsAsleepTheNextDayPlaysAndAClockSetBackDoesNot) {
    struct Case {
        Date today;
        const char* state;
    };
    played(15 * 60);
    for (const Case& c : {Case{kToday, "asleep"}, Case{Date{2027, 2, 27}, "asleep"},
                          Case{Date{2027, 3, 2}, "playing"}}) {
        world.device().date = c.today;
        world.relaunch_stores();
        ride();
        EXPECT_EQ(bedtime().state, c.state) << c.today.to_string();
        EXPECT_EQ(world.tagged("bedtime_night"), c.state == std::string("asleep") ? 1u : 0u);
        world.step_seconds(4);
        EXPECT_EQ(controller().speed_densha > 0, c.state == std::string("playing"))
            << "the starting station sends the train off only on a day with time left";
        world.runtime().unload_scene();
        // The day of the next launch's record stays the latest one seen.
        world.save_store().save_date(shell::saved::kPlayDay, kToday);
        world.save_store().save_int(shell::saved::kPlayedSeconds, 15 * 60);
    }
}

TEST_F(Bedtime, PlayTimeCountsWhileTheRideRunsAndOutlastsTheLaunch) {
    ride();
    world.step_seconds(40);
    // Kept every half minute while it runs, and whole when the ride ends.
    EXPECT_GE(world.save_store().load_int(shell::saved::kPlayedSeconds, 0), 30);
    world.relaunch_stores();
    EXPECT_NEAR(world.save_store().load_int(shell::saved::kPlayedSeconds, 0), 40, 1);
    world.start_scene("TitleScene");
    world.step_seconds(30);
    world.relaunch_stores();
    EXPECT_NEAR(world.save_store().load_int(shell::saved::kPlayedSeconds, 0), 40, 1)
        << "the title does not count";
    ride();
    EXPECT_NEAR(bedtime().played_seconds, 40, 1);
}

TEST_F(Bedtime, NoLimitNeverSleeps) {
    world.preferences().set_int(shell::saved::kPlayTimeMinutes, 0);
    played(24 * 60 * 60);
    ride();
    world.step_seconds(3);
    EXPECT_EQ(bedtime().state, "playing");
    EXPECT_GT(controller().speed_densha, 0);
}

// The night lets through only its own gear, so it has to be where the real one is and as big,
// also where the real one grows to a finger's size.
TEST_F(Bedtime, TheNightsGearCoversTheRealOneAtEveryShape) {
    played(15 * 60);
    struct Shape {
        int width, height;
        float pixel_ratio;
    };
    for (const char* scene : {"MainScene", "TitleScene"}) {
        for (const Shape& shape :
             {Shape{1280, 720, 1.0f}, Shape{1024, 768, 1.0f}, Shape{2796, 1290, 3.0f}}) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(shape.width));
            world.runtime().set_viewport(shape.width, shape.height, shape.pixel_ratio);
            world.start_scene(scene);
            world.step_seconds(3);
            ASSERT_EQ(world.tagged("bedtime_night"), 1u);
            engine::GameObject* real = world.scene().find_with_tag("gear_btn").get();
            engine::GameObject* copy = world.scene().find("night_gear").get();
            ASSERT_NE(real, nullptr);
            ASSERT_NE(copy, nullptr);
            auto picture_of = [](engine::GameObject& gear) {
                return gear.children().front().get();
            };
            EXPECT_NEAR(copy->position().x, real->position().x, 1e-4);
            EXPECT_NEAR(copy->position().y, real->position().y, 1e-4);
            EXPECT_NEAR(picture_of(*copy)->world_scale().x, picture_of(*real)->world_scale().x,
                        1e-4);
            // A press near the edge of the real gear's reach opens the menu through the night.
            const engine::Vec2 half = real->get_component<engine::Tappable>()->half_size;
            const float reach = 0.9f * half.x * real->world_scale().x;
            world.tap({real->position().x - reach, real->position().y - reach});
            world.step();
            EXPECT_EQ(world.tagged("Set_menu"), 1u);
            world.scene().remove_all_with_tag("Set_menu");
            world.step();
        }
    }
}

TEST_F(Bedtime, AParentGrantingMoreTimeWakesTheTrain) {
    played(15 * 60);
    ride();
    ASSERT_EQ(bedtime().state, "asleep");
    open_parents_page();
    ASSERT_TRUE(world.scene().find("more_time_btn").get()->active());
    ASSERT_TRUE(world.tap_child("parents_page", "more_time_btn"));
    EXPECT_FALSE(world.scene().find("more_time_btn").get()->active());
    world.tap_child("parents_page", "close_btn");
    world.step_seconds(1.5);
    EXPECT_EQ(bedtime().state, "playing");
    EXPECT_EQ(world.tagged("bedtime_night"), 0u);
    EXPECT_TRUE(train()->active());
    EXPECT_GT(controller().speed_densha, 0) << "it leaves with a bell";
    EXPECT_EQ(world.save_store().load_int(shell::saved::kExtraMinutes, 0), 15);
}

TEST_F(Bedtime, TheTitleShowsTheSleepingTrainUntilAParentGrantsMoreTime) {
    played(15 * 60);
    world.start_scene("TitleScene");
    world.step(2);
    auto& title = *world.scene().find_component<bedtime::Bedtime_title_Script>("Bedtime");
    EXPECT_EQ(title.state, "asleep");
    EXPECT_FALSE(world.scene().find("StartBtn").get()->active()) << "nothing starts the ride";
    EXPECT_EQ(world.tagged("bedtime_night"), 1u);
    // A tap where the start button stood starts nothing.
    world.tap({0, -0.2f});
    world.step_seconds(1);
    EXPECT_EQ(world.scene().name(), "TitleScene");
    open_parents_page();
    ASSERT_TRUE(world.tap_child("parents_page", "more_time_btn"));
    world.tap_child("parents_page", "close_btn");
    world.step_seconds(1.5);
    EXPECT_EQ(title.state, "awake");
    EXPECT_TRUE(world.scene().find("StartBtn").get()->active());
    EXPECT_EQ(world.tagged("bedtime_night"), 0u);
}

}  // namespace
