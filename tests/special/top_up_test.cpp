/*
 * Plays the advert that pays hearts through a whole simulated scene. A test starts from 20 hearts,
 * lets a load arrive, opens an offer, taps its button, then steps scene time past the end of the
 * advert and the delayed grant. Results are read back from the ledger, the save store, the popups
 * on screen and the advert house's counters. Timing is the delicate part: the step lengths are
 * chosen to land just before or just after a limit, so changing one can make a check meaningless.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdMobReward.h"
#include "engine/log.h"
#include "shell/TimeLeftClock.h"
#include "spend_world.h"

namespace {

using special_test::SpendWorld;

class TopUp : public ::testing::Test {
  protected:
    // Looked up afresh at each call and dereferenced unchecked, so a scene holding AdMobObject
    // must have been started first.
    ads::AdMobReward& reward() {
        return *world.scene().find_component<ads::AdMobReward>("AdMobObject");
    }
    // Opens the first entry's offer and taps its advert button.
    void ask_for_an_advert() {
        // A failed ASSERT here leaves only this helper; the calling test carries on with its own
        // checks.
        world.tap_named("Heart_plus_Btn");
        ASSERT_EQ(world.copies("Heart_plus_0_j"), 1u);
        world.tap_named("ad_btn");
    }

    SpendWorld world;
};

TEST_F(TopUp, AdvertWatchedToItsEndGrantsFiveHalfASecondLaterAndLoadsTheNext) {
    world.start(20);
    world.step_seconds(0.2);  // the first advert has loaded
    ask_for_an_advert();
    EXPECT_EQ(world.copies("Heart_plus_0_j"), 0u) << "the offer closes";
    EXPECT_EQ(world.tagged("house_ad"), 1u);
    EXPECT_EQ(reward().Ad_btn(), 1);

    world.step_seconds(2.0);  // the advert runs to its end
    const double rewarded_at = world.scene().time();
    EXPECT_EQ(world.house().rewards, 1);
    // 0.45 s and then 0.1 s bracket the half second: no hearts at 0.45, five more by 0.55. This
    // works only if the reward came in the last moments of the 2 s step above; a shorter advert
    // would already have paid by the first check.
    world.step_seconds(0.45);
    EXPECT_EQ(world.ledger().heart, 20) << "not before half a second";
    world.step_seconds(0.1);
    EXPECT_NEAR(world.scene().time() - rewarded_at, 0.5, 0.1);
    EXPECT_EQ(world.ledger().heart, 25);
    EXPECT_EQ(world.save_store().load_int("heartCount", 0), 25);
    EXPECT_EQ(world.ledger().Ad_Timer(), 1);
    EXPECT_EQ(reward().Ad_btn(), 0);
    EXPECT_EQ(world.copies("Get_j"), 1u);
    EXPECT_TRUE(world.log().contains("GetReward"));

    // Counted before the advert closes, so the difference below belongs to the close and not to
    // earlier loads.
    const int loads = world.house().full_screen_loads;
    world.step_seconds(0.6);  // it closes by itself
    EXPECT_EQ(world.tagged("house_ad"), 0u);
    EXPECT_EQ(world.house().full_screen_loads, loads + 1) << "the next load starts at the close";

    // Quarter-second frames cover 899 s in about 3,600 frames instead of some 54,000. The grant is
    // already about 0.6 s old here, so the checks fall near 899.6 s and 901.1 s, either side of
    // 900.
    world.set_frame_time(0.25f);
    world.step_seconds(899);
    EXPECT_EQ(world.ledger().Ad_Timer(), 1) << "the cooldown lasts 900 s";
    world.step_seconds(1.5);
    EXPECT_EQ(world.ledger().Ad_Timer(), 0);
}

TEST_F(TopUp, AdvertClosedEarlyGrantsNothingAndLoadsTheNextAtOnce) {
    world.start(20);
    world.step_seconds(0.2);
    ask_for_an_advert();
    // Half of the 2 s the advert needs to pay out.
    world.step_seconds(1.0);
    const int loads = world.house().full_screen_loads;
    world.tap_named("close_btn");
    EXPECT_EQ(world.house().full_screen_loads, loads + 1);
    // Long enough for the rest of the advert and the half-second delay, so a grant that was merely
    // late would show up too.
    world.step_seconds(3);
    EXPECT_EQ(world.ledger().heart, 20);
    EXPECT_EQ(world.copies("Get_j"), 0u);
    EXPECT_EQ(reward().Ad_btn(), 1) << "stays as the button set it";
}

// A second load, still on its way when the first advert is tapped, arrives while that one runs:
// the advert on screen keeps its reward.
TEST_F(TopUp, ALoadArrivingDuringTheAdvertLeavesItsRewardAlone) {
    world.start(20);
    world.step_seconds(0.05);
    world.house().load_delay = 0.5f;  // the second load outlasts the tap
    reward().LoadRewardedAd();
    // By now 0.11 s have passed and the first advert can be shown, while the second load, asked
    // for at 0.05 s with a 0.5 s delay, is due near 0.55 s, well inside the advert's 2 s.
    world.step_seconds(0.06);
    ask_for_an_advert();
    ASSERT_EQ(world.tagged("house_ad"), 1u);
    // 2 s of advert, the half-second delay and 0.1 s to spare.
    world.step_seconds(2.6);
    EXPECT_EQ(world.house().rewards, 1);
    EXPECT_EQ(world.ledger().heart, 25);
}

TEST_F(TopUp, RewardWhileNoButtonAskedGrantsNothing) {
    world.start(20, "en");
    world.step_seconds(0.2);
    // Called directly, bypassing the offer's button that would set Ad_btn to 1. The house still
    // counts a reward, but no hearts may follow from it.
    reward().ShowAdMobReward();
    world.step_seconds(4);
    EXPECT_EQ(world.house().rewards, 1);
    EXPECT_EQ(world.ledger().heart, 20);
    EXPECT_EQ(world.copies("Get_e"), 0u);
}

TEST_F(TopUp, TapWithNoAdvertLoadedClosesThePopupAndChangesNothing) {
    // Has to come before start(), because the first load begins with the scene.
    world.overrides().add("HouseAds.fill=never");
    world.start(20);
    world.step_seconds(0.5);
    ask_for_an_advert();
    world.step();
    EXPECT_EQ(world.tagged("popup"), 0u);
    EXPECT_EQ(world.tagged("house_ad"), 0u);
    world.step_seconds(3);
    EXPECT_EQ(world.ledger().heart, 20);
    EXPECT_EQ(world.ledger().Ad_Timer(), 0);
}

TEST_F(TopUp, InterstitialLoadFailureIsTheOneErrorLine) {
    world.overrides().add("HouseAds.fill=never");
    world.start(20);
    world.step_seconds(0.5);
    EXPECT_TRUE(world.log().contains("インタースティシャル 読み込み失敗No fill."));
    // Gives a repeated attempt time to log a second failure before the lines are counted.
    world.step_seconds(5);
    std::vector<std::string> errors;
    for (const std::string& line : world.log().lines()) {
        if (line.starts_with("error: ")) {
            errors.push_back(line);
        }
    }
    // Comparing the whole list catches both a repeat of this line and any other error.
    EXPECT_EQ(errors, std::vector<std::string>{"error: インタースティシャル 読み込み失敗No fill."})
        << "written once, and the only line at the error level";
}

TEST_F(TopUp, FullScreenRequestsKeepTheJapaneseWordForTrainOnEnglishDevices) {
    world.start(20, "en");
    EXPECT_EQ(world.house().last_full_screen_keywords(),
              (std::vector<std::string>{"game", "mobile games", "電車"}));
}

// The second entry, reached from the SP popup's "+": its own advert button and cooldown.
TEST_F(TopUp, SecondEntryGrantsThroughItsOwnCooldown) {
    world.start(20);
    world.step_seconds(0.2);
    world.tap(world.tagged_object("SP_BTN")->position().xy());
    world.tap_named("Heart_plus_Btn2");
    EXPECT_EQ(world.copies("SP_pop_j"), 0u);
    ASSERT_EQ(world.copies("Heart_plus_0_j2"), 1u);
    // Both entries' offers call their button ad_btn; the assert above makes sure it is the second
    // entry's offer that is open.
    world.tap_named("ad_btn");
    world.step_seconds(2.6);
    EXPECT_EQ(world.ledger().heart, 25);
    EXPECT_EQ(world.ledger().Ad_Timer2(), 1);
    EXPECT_EQ(world.ledger().Ad_Timer(), 0);
}

// A "+" in a popup opened before a reward of entry 2 still offers the advert.
TEST_F(TopUp, SecondPlusReadsTheCooldownWhenItIsCreated) {
    world.start(20);
    world.tap(world.tagged_object("SP_BTN")->position().xy());
    world.step();
    // Starts the second cooldown without an advert, while the popup and its "+" already exist.
    // That order is the point of the test.
    world.ledger().add_Heart2();
    world.tap_named("Heart_plus_Btn2");
    EXPECT_EQ(world.copies("Heart_plus_0_j2"), 1u);
    world.tap_named("close_btn");
    // Reopening the popup creates a new "+", which now finds the cooldown running and leads to the
    // waiting popup instead.
    world.tap(world.tagged_object("SP_BTN")->position().xy());
    world.tap_named("Heart_plus_Btn2");
    EXPECT_EQ(world.copies("Heart_plus_1_j"), 1u);
}

// The waiting popup shows, in dots, how much of the entry's 900 s is left: the entry that
// opened it, the heart "+" for the first, the SP popup's "+" for the second.
TEST_F(TopUp, TheWaitingPopupShowsHowLongUntilItsEntrysAdvertComesBack) {
    world.start(20);
    // Searches on each call because the waiting popup is closed and opened again between the two
    // readings; one must be open when this runs.
    const auto dots = [this] {
        return world.scene().find_component<shell::TimeLeftClock>("time_left")->dots;
    };
    world.ledger().add_Heart();
    world.set_frame_time(1.0f / 3);
    world.step_seconds(300);
    world.ledger().add_Heart2();
    world.step_seconds(150);  // entry 1: 450 s left, entry 2: 750 s
    // Back to short frames, so the frames spent on taps hardly change the time left.
    world.set_frame_time(1.0f / 60);
    world.tap_named("Heart_plus_Btn");
    ASSERT_EQ(world.copies("Heart_plus_1_j"), 1u);
    // Both readings fit 75 s a dot: 450 / 75 = 6 here and 750 / 75 = 10 below. The two entries
    // share one popup template, so only the dots tell which cooldown it shows.
    EXPECT_EQ(dots(), 6);
    world.tap_named("close_btn");
    world.tap(world.tagged_object("SP_BTN")->position().xy());
    world.tap_named("Heart_plus_Btn2");
    ASSERT_EQ(world.copies("Heart_plus_1_j"), 1u);
    EXPECT_EQ(dots(), 10);
}

}  // namespace
