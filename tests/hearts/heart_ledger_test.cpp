/*
 * Starts the ride scene over stores filled with a chosen state and checks how hearts are granted,
 * taken, shown and saved. launch() writes the stored values and hands over to relaunch(), which
 * reopens the stores, sets the device's date and language, starts the scene and runs one step, so
 * the grant made at launch is already in place when a test looks. From there a test calls the
 * ledger or lets time pass, then compares the ledger's count with the label, the panel, the
 * sounds, the log and the save store. Calling relaunch() alone keeps what the stores hold, which
 * is how several starts in a row are played through.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"
#include "engine/sprite.h"
#include "hearts/heart_controller_Script.h"
#include "shell/game_world.h"

namespace {

using engine::Date;
using hearts::heart_controller_Script;
using testing_support::GameWorld;

// The device's date unless a test passes another. A stored last_day equal to it means that today's
// grant has already been given.
constexpr Date kToday{2027, 1, 10};

// What the stores hold before the ride scene starts.
struct Stored {
    // An empty field leaves its key unwritten, which is not the same as storing 0 or false: the
    // scene then meets a store without that key, as on a first start.
    std::optional<int> kidou{};  // preferences
    std::optional<int> save_heart{};
    std::optional<bool> easy_done{};  // save store
    std::optional<int> kidou_count{};
    std::optional<int> hearts{};
    std::optional<Date> last_day{};
};

class HeartLedger : public ::testing::Test {
  protected:
    // Writes `stored` as an earlier launch would have and starts the ride scene afresh.
    void launch(const Stored& stored, Date today = kToday, const std::string& language = "ja") {
        if (stored.kidou) {
            world.preferences().set_int("kidou", *stored.kidou);
        }
        if (stored.save_heart) {
            world.preferences().set_int("SaveHeart", *stored.save_heart);
        }
        // The preferences have to reach their file before relaunch() reopens the stores. The save
        // store's setters are used without such a call.
        world.preferences().flush();
        if (stored.easy_done) {
            world.save_store().save_bool("easyS_sumi", *stored.easy_done);
        }
        if (stored.kidou_count) {
            world.save_store().save_int("kidouCount", *stored.kidou_count);
        }
        if (stored.hearts) {
            world.save_store().save_int("heartCount", *stored.hearts);
        }
        if (stored.last_day) {
            world.save_store().save_date("todayNow", *stored.last_day);
        }
        relaunch(today, language);
    }

    void relaunch(Date today = kToday, const std::string& language = "ja") {
        world.relaunch_stores();
        // Date and language go in before the scene starts, because the start itself decides on the
        // daily grant and picks the popup for the language.
        world.device().date = today;
        world.device().language = language;
        world.start_scene("ShellMain");
        world.step();
    }

    // The reference belongs to the scene that is running, so fetch it again after each relaunch()
    // instead of keeping it.
    heart_controller_Script& ledger() {
        return *world.scene().find_component<heart_controller_Script>("heart_controller");
    }
    std::string shown_count() {
        return world.scene().find_component<engine::TextLabel>("Heart_Text")->text;
    }
    // The template's name tells which of the panels is up; "none" means that no object carries the
    // tag.
    std::string panel_template() {
        auto panel = world.scene().find_with_tag("Heart_panel");
        return panel ? panel.get()->template_name() : std::string("none");
    }

    // gtest makes a new fixture object for each test, so tests do not share a world.
    GameWorld world;
};

// stored is what goes in; the other values are what must hold after the first step. login_popup
// stands for the popup and its sound together.
struct LaunchCase {
    const char* name;
    Stored stored;
    int hearts;
    bool login_popup;
    int kidou_after;
    int save_heart_after;
};

class LaunchGrant : public HeartLedger, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchGrant, GrantsSavesAndShows) {
    const LaunchCase& c = GetParam();
    launch(c.stored);

    EXPECT_EQ(ledger().heart, c.hearts);
    EXPECT_EQ(shown_count(), std::to_string(c.hearts));
    // The fallback of -1 differs from the expected counts, so a key that was never written cannot
    // pass for a saved value.
    EXPECT_EQ(world.save_store().load_int("heartCount", -1), c.hearts);
    EXPECT_EQ(world.save_store().load_int("kidouCount", -1), 1);
    // Today's date is saved in every case, even over a stored date that lies in the future, as in
    // DateSetBack.
    EXPECT_EQ(world.save_store().load_date("todayNow"), kToday);
    EXPECT_TRUE(world.save_store().load_bool("easyS_sumi", false));
    // Only the daily grant brings the popup and the sound. A carry-over raises the count without
    // either, so hearts gained do not imply a popup.
    EXPECT_EQ(world.copies("login_j"), c.login_popup ? 1u : 0u);
    EXPECT_EQ(world.audio().plays("pinporon"), c.login_popup ? 1 : 0);
    EXPECT_EQ(world.preferences().get_int("kidou", 0), c.kidou_after);
    EXPECT_EQ(world.preferences().get_int("SaveHeart", 0), c.save_heart_after);
    EXPECT_EQ(world.tagged("Heart_panel"), 1u);
    EXPECT_EQ(world.tagged("SP_BTN"), 1u);
}

// The daily grant adds 5 whenever the stored date is not today, earlier or later: 12 becomes 17
// and 1000 becomes 1005. In the carry-over, SaveHeart goes from 3 to 8, the count ends 5 above
// that at 13, and kidou drops to 0. With easyS_sumi already true the same preferences stay at 5
// and 3, and the count starts at 8 as on a fresh install.
INSTANTIATE_TEST_SUITE_P(
    Launches, LaunchGrant,
    ::testing::Values(
        LaunchCase{"FreshInstall", {.kidou = 1}, 8, true, 1, 0},
        LaunchCase{
            "SameDay",
            {.kidou = 1, .easy_done = true, .kidou_count = 1, .hearts = 12, .last_day = kToday},
            12,
            false,
            1,
            0},
        LaunchCase{"NextDay",
                   {.kidou = 1,
                    .easy_done = true,
                    .kidou_count = 1,
                    .hearts = 12,
                    .last_day = Date{2027, 1, 9}},
                   17,
                   true,
                   1,
                   0},
        LaunchCase{"DateSetBack",
                   {.kidou = 1,
                    .easy_done = true,
                    .kidou_count = 1,
                    .hearts = 12,
                    .last_day = Date{2027, 3, 1}},
                   17,
                   true,
                   1,
                   0},
        LaunchCase{
            "DailyGrantHasNoCeiling",
            {.easy_done = true, .kidou_count = 1, .hearts = 1000, .last_day = Date{2026, 12, 31}},
            1005,
            true,
            0,
            0},
        LaunchCase{"CarryOverFromTheOldScheme", {.kidou = 5, .save_heart = 3}, 13, false, 0, 8},
        LaunchCase{"CarryOverRunsOnlyOnce",
                   {.kidou = 5, .save_heart = 3, .easy_done = true},
                   8,
                   true,
                   5,
                   3},
        // A save that lost its date (damaged or edited by hand) counts as a new day.
        LaunchCase{"MissingDateCountsAsNewDay",
                   {.kidou = 1, .easy_done = true, .kidou_count = 1, .hearts = 12},
                   17,
                   true,
                   1,
                   0}),
    [](const auto& test) { return std::string(test.param.name); });

// Three starts on the same stores, seeded only once: 8 hearts on the first, still 8 on the same
// day, then 8 + 5 = 13 on the next.
TEST_F(HeartLedger, FirstLaunchThenSameDayThenNextDay) {
    launch({.kidou = 1}, Date{2027, 1, 1});
    EXPECT_EQ(ledger().heart, 8);
    EXPECT_EQ(world.copies("login_j"), 1u);
    EXPECT_TRUE(world.log().contains("起動回数1ハート数8"));
    EXPECT_EQ(world.scene().find_component<engine::TextLabel>("TESTText4")->text,
              "4KidouCount--1--heart---8-KidouCount--1-easyS--True");

    relaunch(Date{2027, 1, 1});
    EXPECT_EQ(ledger().heart, 8);
    // The popup of the first start went away with its scene, so the count of copies covers this
    // start alone.
    EXPECT_EQ(world.copies("login_j"), 0u);
    EXPECT_TRUE(world.log().contains("///////////今日やってる"));

    relaunch(Date{2027, 1, 2});
    EXPECT_EQ(ledger().heart, 13);
    EXPECT_EQ(world.copies("login_j"), 1u);
    EXPECT_EQ(world.save_store().load_int("heartCount", -1), 13);
    EXPECT_EQ(world.save_store().load_date("todayNow"), (Date{2027, 1, 2}));
}

TEST_F(HeartLedger, EnglishDeviceGetsEnglishPopupAndSpButton) {
    launch({.kidou = 1}, kToday, "en");
    EXPECT_EQ(world.copies("login_e"), 1u);
    EXPECT_EQ(world.copies("login_j"), 0u);
    EXPECT_EQ(world.copies("SP_BTN_e"), 1u);
}

// hearts is the count stored before the start; panel is the template expected on screen.
struct PanelCase {
    int hearts;
    const char* panel;
};

class Panel : public HeartLedger, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(Panel, ShowsTheBandOfTheCount) {
    launch({.easy_done = true, .kidou_count = 1, .hearts = GetParam().hearts, .last_day = kToday});
    world.step();
    EXPECT_EQ(shown_count(), std::to_string(GetParam().hearts));
    EXPECT_EQ(panel_template(), GetParam().panel);
    // At most one rather than exactly one, because the negative case shows no panel at all.
    EXPECT_LE(world.tagged("Heart_panel"), 1u);
}

// Counts 0 to 4 pick the panel with the same index, and 5 or more share the last one, so 120 gives
// index 5.
INSTANTIATE_TEST_SUITE_P(Counts, Panel,
                         ::testing::Values(PanelCase{0, "Heart_panel_kirikae[0]"},
                                           PanelCase{1, "Heart_panel_kirikae[1]"},
                                           PanelCase{2, "Heart_panel_kirikae[2]"},
                                           PanelCase{3, "Heart_panel_kirikae[3]"},
                                           PanelCase{4, "Heart_panel_kirikae[4]"},
                                           PanelCase{5, "Heart_panel_kirikae[5]"},
                                           PanelCase{120, "Heart_panel_kirikae[5]"},
                                           // A negative count only shows its number.
                                           PanelCase{-3, "none"}));

// Each debit takes 5 and there is no floor at zero: 7 becomes 2, then -3, and the negative count
// is shown and saved. No panel belongs to -3, so the one for 2 stays up. A scene that starts at -3
// has no earlier panel to keep and shows none.
TEST_F(HeartLedger, DebitBelowZeroKeepsThePanelOnScreen) {
    launch({.easy_done = true, .kidou_count = 1, .hearts = 7, .last_day = kToday});
    ledger().subtraction_Heart();
    world.step();
    EXPECT_EQ(panel_template(), "Heart_panel_kirikae[2]");
    ledger().subtraction_Heart();
    world.step();
    EXPECT_EQ(ledger().heart, -3);
    EXPECT_EQ(shown_count(), "-3");
    EXPECT_EQ(world.save_store().load_int("heartCount", 0), -3);
    EXPECT_EQ(panel_template(), "Heart_panel_kirikae[2]");
    EXPECT_EQ(world.tagged("Heart_panel"), 1u);
}

// Used by both the timed and the tap grants. Equal numbers mean that the grant is refused at the
// ceiling.
struct CeilingCase {
    int before;
    int after;
};

class TimedGrant : public HeartLedger, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(TimedGrant, OneHeartEvery600SecondsUpTo100) {
    // A quarter of a second is exact in binary floating point, so adding up thousands of frames
    // brings no rounding error that could move the 600 second mark. It is set before launch() so
    // that the first step uses it too.
    world.set_frame_time(0.25f);
    launch({.easy_done = true, .kidou_count = 1, .hearts = GetParam().before, .last_day = kToday});
    // 599 seconds plus the one launch frame stay short of 600. The 1.5 seconds that follow cross
    // the mark once and end far from 1200, so one heart at most can arrive.
    world.step_seconds(599);
    EXPECT_EQ(ledger().heart, GetParam().before);
    world.step_seconds(1.5);
    EXPECT_EQ(ledger().heart, GetParam().after);
    EXPECT_EQ(world.save_store().load_int("heartCount", 0), GetParam().after);
    // Whether a heart was due follows from the case itself: 99 to 100 is a grant, 100 to 100 is
    // not. The log must then say that the hearts are full exactly when none was given.
    const bool granted = GetParam().after != GetParam().before;
    EXPECT_EQ(world.audio().plays("poon"), granted ? 1 : 0);
    EXPECT_EQ(world.log().contains("ハートがいっぱいです" + std::to_string(GetParam().before)),
              !granted);
}

// 99 still gets its heart and 100 does not. 150 stays as it is: the ceiling stops the grant but
// does not cut a higher count down.
INSTANTIATE_TEST_SUITE_P(Ceiling, TimedGrant,
                         ::testing::Values(CeilingCase{98, 99}, CeilingCase{99, 100},
                                           CeilingCase{100, 100}, CeilingCase{150, 150}));

class TapGrant : public HeartLedger, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(TapGrant, OneHeartUpTo1000AndAlwaysTheSound) {
    launch({.easy_done = true, .kidou_count = 1, .hearts = GetParam().before, .last_day = kToday});
    ledger().AddHeartTap();
    world.step();
    EXPECT_EQ(ledger().heart, GetParam().after);
    EXPECT_EQ(world.save_store().load_int("heartCount", 0), GetParam().after);
    // The sound answers the tap even at the ceiling, while the log line and the button's animation
    // below come only with a heart.
    EXPECT_EQ(world.audio().plays("kirarin"), 1);
    const bool granted = GetParam().after != GetParam().before;
    EXPECT_EQ(world.log().contains("ハートが追加された" + std::to_string(GetParam().after)),
              granted);
    auto* bounce = world.scene().find_component<engine::Animator>("Heart_plus_Btn");
    EXPECT_EQ(bounce->current_state(), granted ? "tap" : "idle");
}

// The ceiling for taps is 1000, ten times that of the timed grant, so 999 gains a heart and 1000
// does not.
INSTANTIATE_TEST_SUITE_P(Ceiling, TapGrant,
                         ::testing::Values(CeilingCase{5, 6}, CeilingCase{999, 1000},
                                           CeilingCase{1000, 1000}));

// Member pointers let the same tests run for both entries. cooldown returns a reference to the
// entry's flag, which is 1 during the wait and 0 otherwise.
struct AdvertEntry {
    const char* name;
    void (heart_controller_Script::*reward)();
    std::int32_t& (heart_controller_Script::*cooldown)();
};

class AdvertReward : public HeartLedger, public ::testing::WithParamInterface<AdvertEntry> {};

TEST_P(AdvertReward, FiveHeartsAndA900SecondCooldown) {
    world.set_frame_time(0.25f);
    // Starting at 1000 shows that the reward ignores the ceiling for taps: the two rewards give
    // 1005 and then 1010.
    launch({.easy_done = true, .kidou_count = 1, .hearts = 1000, .last_day = kToday});
    (ledger().*GetParam().reward)();
    EXPECT_EQ(ledger().heart, 1005);
    EXPECT_EQ(world.save_store().load_int("heartCount", 0), 1005);
    EXPECT_EQ((ledger().*GetParam().cooldown)(), 1);

    world.step_seconds(300);
    (ledger().*GetParam().reward)();  // a second reward while the first wait runs
    // This brings the clock to 899 seconds after the first reward but only 599 after the second.
    // The next 1.5 seconds pass 900 for the first alone, and that clears the flag although the
    // second wait would last until 1200.
    world.step_seconds(599);
    EXPECT_EQ((ledger().*GetParam().cooldown)(), 1);
    world.step_seconds(1.5);
    EXPECT_EQ((ledger().*GetParam().cooldown)(), 0) << "the first wait's end clears the flag";
    EXPECT_EQ(ledger().heart, 1010);
}

// The flag lives in the scene and is not stored, so a restart drops it. The hearts are stored: 10
// + 5 = 15, with no daily grant on top because the day is the same.
TEST_P(AdvertReward, CooldownIsGoneWhenTheSceneStartsAgain) {
    launch({.easy_done = true, .kidou_count = 1, .hearts = 10, .last_day = kToday});
    (ledger().*GetParam().reward)();
    relaunch();
    EXPECT_EQ((ledger().*GetParam().cooldown)(), 0);
    EXPECT_EQ(ledger().heart, 15);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AdvertReward,
    ::testing::Values(AdvertEntry{"Entry1", &heart_controller_Script::add_Heart,
                                  &heart_controller_Script::Ad_Timer},
                      AdvertEntry{"Entry2", &heart_controller_Script::add_Heart2,
                                  &heart_controller_Script::Ad_Timer2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HeartLedger, SpButtonComesBackSevenSecondsAfterAPeriod) {
    launch({.easy_done = true, .kidou_count = 1, .hearts = 10, .last_day = kToday});
    ASSERT_EQ(world.tagged("SP_BTN"), 1u);
    world.scene().remove_first_with_tag("SP_BTN");  // a purchase takes it away
    // A bare object with the tag takes the place of a running countdown, so the test can see that
    // the call below removes it.
    world.scene().create("countdown").get()->add_tag("sp_timer");
    world.step();

    ledger().SP_BTN_ONOFF();
    world.step();
    EXPECT_EQ(world.tagged("sp_timer"), 0u);
    // The button is still away just short of 7 seconds; the 0.2 seconds after that carry the wait
    // past its end.
    world.step_seconds(6.9);
    EXPECT_EQ(world.tagged("SP_BTN"), 0u);
    world.step_seconds(0.2);
    EXPECT_EQ(world.tagged("SP_BTN"), 1u);
}

// The two waits run one after the other: the countdown goes at 60 seconds, and only then do the 7
// seconds for the button begin. The checks fall at 59.9, 60.1, 66.9 and 67.1 seconds.
TEST_F(HeartLedger, AdditivePeriodEndsAfterSixtySecondsThenSpButtonAfterSeven) {
    launch({.easy_done = true, .kidou_count = 1, .hearts = 10, .last_day = kToday});
    world.scene().remove_first_with_tag("SP_BTN");
    world.scene().create("countdown").get()->add_tag("sp_timer");
    ledger().SP_BTN_OFF();
    world.step_seconds(59.9);
    EXPECT_EQ(world.tagged("sp_timer"), 1u);
    world.step_seconds(0.2);
    EXPECT_EQ(world.tagged("sp_timer"), 0u);
    world.step_seconds(6.8);
    EXPECT_EQ(world.tagged("SP_BTN"), 0u);
    world.step_seconds(0.2);
    EXPECT_EQ(world.tagged("SP_BTN"), 1u);
}

// Heart() and SP_BTN_on() return references to the fields, so assigning through them changes
// memory only. The store and the label both stay at 10, even after a step.
TEST_F(HeartLedger, PropertiesWriteWithoutSaving) {
    launch({.easy_done = true, .kidou_count = 1, .hearts = 10, .last_day = kToday});
    ledger().Heart() = 40;
    ledger().SP_BTN_on() = 1;
    world.step();
    EXPECT_EQ(ledger().sp_BTN_on, 1);
    EXPECT_EQ(world.save_store().load_int("heartCount", 0), 10);
    EXPECT_EQ(shown_count(), "10");
}

}  // namespace

namespace {

// A hand-edited save can hold any count; grants and debits stop at the ends of the range.
TEST_F(HeartLedger, CountsAtTheEndsOfTheRangeSaturate) {
    constexpr int kMost = std::numeric_limits<std::int32_t>::max();
    constexpr int kLeast = std::numeric_limits<std::int32_t>::min();
    // The stored date is the day before, so the start itself tries to add 5 to the largest count.
    // Plain signed addition would overflow there.
    launch({.easy_done = true, .kidou_count = 1, .hearts = kMost, .last_day = Date{2027, 1, 9}});
    EXPECT_EQ(ledger().heart, kMost) << "the next day's grant";
    ledger().add_Heart();
    ledger().add_Heart2();
    EXPECT_EQ(ledger().heart, kMost);
    EXPECT_EQ(world.save_store().load_int("heartCount", 0), kMost);
    // The lowest count is put in through the reference, after which a debit of 5 has nowhere to go
    // and must leave it unchanged.
    ledger().Heart() = kLeast;
    ledger().subtraction_Heart();
    EXPECT_EQ(ledger().heart, kLeast);
}

TEST_F(HeartLedger, CarryOverReachesTheDiskAndRunsOnceAcrossStarts) {
    launch({.kidou = 5, .save_heart = 3});
    ASSERT_EQ(ledger().heart, 13);
    // What a start after a power cut here would read, not what the running stores remember.
    engine::Log log;
    engine::PreferencesStore preferences(world.data_dir() / "preferences.json", log);
    // 0 is the value expected here, so the fallback is -1 to tell a written 0 from a missing key.
    EXPECT_EQ(preferences.get_int("kidou", -1), 0);
    EXPECT_EQ(preferences.get_int("SaveHeart", -1), 8);
    engine::SaveStore save(world.data_dir() / "save.json", log);
    EXPECT_EQ(save.load_int("heartCount", -1), 13);
    EXPECT_TRUE(save.load_bool("easyS_sumi", false));

    // easyS_sumi is now true and the saved date is today, so neither the carry-over nor the daily
    // grant runs again and 13 stays.
    relaunch();
    EXPECT_EQ(ledger().heart, 13);
}

// The carry-over adds to SaveHeart as well as to the count, so starting from the largest value
// covers its additions, which the daily grant's test does not reach.
TEST_F(HeartLedger, CarryOverOfTheMostHeartsSaturates) {
    launch({.kidou = 5, .save_heart = std::numeric_limits<std::int32_t>::max()});
    EXPECT_EQ(ledger().heart, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
