/*
 * Plays the rating prompt through launch after launch, on saved data that outlives each of them. A
 * test usually launches until the popup appears, taps objects by tag or child name, and then reads
 * the outcome from four places: the tags on screen, the saved numbers, the addresses the device
 * opened and the manager's flags in memory. A star's tag carries its state: hoshi_01 to hoshi_05
 * are empty and hoshi_1 to hoshi_5 are filled. The order of launches matters, because the popup
 * belongs to the third one and the star button to those after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "review/StoreReviewManager.h"
#include "review/StoreReviewManager_controller.h"
#include "review/corner_world.h"
#include "shell/leave_game.h"
#include "shell/saved_keys.h"

namespace {

using testing_support::CornerWorld;

// The world is a member, so each test starts with its own saved data and its own list of opened
// addresses.
class ReviewFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        world.device().language = "ja";
        // Where the stars and the rate button lead; the gate in front of them is a menus test.
        world.preferences().set_int(shell::kAskGrownUp, 0);
        // launch() begins by relaunching the stores, so the setting is written out before the
        // first one.
        world.preferences().flush();
    }

    // A key that was never saved also reads as 0.
    int saved(std::string_view key) { return world.save_store().load_int(key, 0); }
    // Counts filled and empty stars together, so a complete row gives 5 whatever the rating.
    std::size_t stars() {
        std::size_t count = 0;
        for (const char* tag : {"hoshi_01", "hoshi_02", "hoshi_03", "hoshi_04", "hoshi_05",
                                "hoshi_1", "hoshi_2", "hoshi_3", "hoshi_4", "hoshi_5"}) {
            count += world.tagged(tag);
        }
        return count;
    }
    // Needs a launched scene, since the result is dereferenced unchecked. Fetch it again after a
    // launch, which starts the scene anew.
    review::StoreReviewManager& manager() {
        return *world.scene().find_component<review::StoreReviewManager>("StoreReviewManager");
    }
    // Launches until the rating popup is on screen (the third launch).
    void reach_popup() {
        for (int launch = 0; launch < 3; ++launch) {
            world.launch();
        }
        ASSERT_EQ(world.tagged("review"), 1u);
    }
    const std::vector<std::string>& opened() { return world.device().opened; }

    CornerWorld world;
};

TEST_F(ReviewFlow, FirstFourLaunches) {
    struct Launch {
        int counter_after;
        std::size_t popups;
        std::size_t star_buttons;
    };
    // The counter stops at 3. The third launch shows the popup with its five stars, and the fourth
    // and fifth show the star button in its place.
    const std::vector<Launch> launches{{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {3, 0, 1}, {3, 0, 1}};
    for (const Launch& expected : launches) {
        world.launch();
        EXPECT_EQ(saved(shell::saved::kKidouRev), expected.counter_after);
        EXPECT_EQ(world.tagged("review"), expected.popups);
        EXPECT_EQ(world.tagged("star_btn"), expected.star_buttons);
        EXPECT_EQ(world.copies("review_j"), expected.popups);
        EXPECT_EQ(stars(), expected.popups * 5);
    }
    EXPECT_TRUE(world.log().contains("3回目だにゃー"));
}

TEST_F(ReviewFlow, AlreadyRatedEndsThePromptForGood) {
    reach_popup();
    // True means the child was found and tapped; what the tap did is checked below. No step()
    // comes between, so the removals must be complete when the tap returns.
    ASSERT_TRUE(world.tap_child("review", "hyouka_sumi_btn"));
    EXPECT_EQ(saved(shell::saved::kReview), 1);
    EXPECT_EQ(world.tagged("review"), 0u);
    EXPECT_EQ(stars(), 0u);
    // The saved 1 outlives the launches and keeps both the popup and the star button away.
    for (int launch = 0; launch < 3; ++launch) {
        world.launch();
        EXPECT_EQ(world.tagged("review"), 0u);
        EXPECT_EQ(world.tagged("star_btn"), 0u);
    }
    EXPECT_TRUE(opened().empty());
}

TEST_F(ReviewFlow, AlreadyRatedFromTheStarButtonRemovesIt) {
    reach_popup();
    world.launch();
    ASSERT_EQ(world.tagged("star_btn"), 1u);
    ASSERT_TRUE(world.tap_tag("star_btn"));
    ASSERT_EQ(world.tagged("review"), 1u);
    EXPECT_EQ(world.tagged("star_btn"), 1u);  // it stays while the popup is open
    ASSERT_TRUE(world.tap_child("review", "hyouka_sumi_btn"));
    EXPECT_EQ(world.tagged("star_btn"), 0u);
}

TEST_F(ReviewFlow, StarFiveGoesToTheStoreAndTheButtonComesBack) {
    reach_popup();
    ASSERT_TRUE(world.tap_tag("hoshi_05"));
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], "market://details?id=org.poppo.express");
    EXPECT_EQ(world.tagged("review"), 0u);
    EXPECT_EQ(stars(), 0u);
    // Going to the store does not count as having rated, which is why the star button is there on
    // the next launch.
    EXPECT_EQ(saved(shell::saved::kReview), 0);
    world.launch();
    EXPECT_EQ(world.tagged("star_btn"), 1u);
}

TEST_F(ReviewFlow, LowStarsFillTheRowAndTheRateButtonLeadsToTheMaker) {
    reach_popup();
    // Stars 1 and 2 turn from empty to filled, and star 3 keeps its empty tag.
    ASSERT_TRUE(world.tap_tag("hoshi_02"));
    EXPECT_EQ(world.tagged("hoshi_1"), 1u);
    EXPECT_EQ(world.tagged("hoshi_2"), 1u);
    EXPECT_EQ(world.tagged("hoshi_03"), 1u);
    // The counts are unsigned, so a sum of 0 means that every one of them is 0.
    EXPECT_EQ(world.tagged("hoshi_01") + world.tagged("hoshi_02"), 0u);
    EXPECT_EQ(world.tagged("RATE_btn"), 1u);
    EXPECT_EQ(manager().review_set_low, 1);

    ASSERT_TRUE(world.tap_tag("hoshi_1"));  // filled star 1: down to one star
    EXPECT_EQ(world.tagged("hoshi_1"), 1u);
    EXPECT_EQ(world.tagged("hoshi_02"), 1u);
    EXPECT_EQ(world.tagged("hoshi_2"), 0u);
    EXPECT_EQ(world.tagged("RATE_btn"), 1u);
    // One filled and four empty stars: a changed star replaces the old one and is not added to it.
    EXPECT_EQ(stars(), 5u);

    ASSERT_TRUE(world.tap_tag("RATE_btn"));
    ASSERT_EQ(opened().size(), 1u);
    // A low rating leads to the about page, where five stars lead to the store.
    EXPECT_EQ(opened()[0], "file:data/about.html");
    EXPECT_EQ(manager().review_shita, 1);
    EXPECT_EQ(saved(shell::saved::kReview), 0);  // in memory only
    EXPECT_EQ(stars() + world.tagged("review") + world.tagged("RATE_btn"), 0u);
}

TEST_F(ReviewFlow, ClosingClearsTheLowFlagAndTheStarButtonReopens) {
    reach_popup();
    ASSERT_TRUE(world.tap_tag("hoshi_03"));
    EXPECT_EQ(manager().review_set_low, 1);
    ASSERT_TRUE(world.tap_child("review", "close_btn"));
    // Closing drops the low rating, so a popup opened later does not start with it.
    EXPECT_EQ(manager().review_set_low, 0);
    EXPECT_EQ(stars() + world.tagged("review") + world.tagged("RATE_btn"), 0u);
    EXPECT_EQ(world.audio().plays("pui"), 1);

    world.launch();
    ASSERT_TRUE(world.tap_tag("star_btn"));
    EXPECT_EQ(world.tagged("review"), 1u);
    EXPECT_EQ(stars(), 5u);
    ASSERT_TRUE(world.tap_tag("hoshi_01"));
    EXPECT_EQ(manager().review_set_low, 1);
    EXPECT_EQ(world.tagged("hoshi_1"), 1u);
}

// A stray tap beside the popup lets it go as its × would; one on the card leaves it be, and the
// stars placed over it still take theirs.
TEST_F(ReviewFlow, ATapBesideThePopupClosesItAndOneOnTheCardDoesNot) {
    reach_popup();
    world.step_seconds(1);
    // Taps take world coordinates, the same as object positions. This point lies on the card and
    // the one further down lies beside it.
    world.tap({-3.5f, 2.0f});
    EXPECT_EQ(world.tagged("review"), 1u);
    ASSERT_TRUE(world.tap_tag("hoshi_03"));
    EXPECT_EQ(world.tagged("RATE_btn"), 1u);
    // No closing sound so far, so the single one counted at the end belongs to the tap beside the
    // card.
    EXPECT_EQ(world.audio().plays("pui"), 0);

    world.tap({8.2f, 4.6f});
    EXPECT_EQ(stars() + world.tagged("review") + world.tagged("RATE_btn"), 0u);
    EXPECT_EQ(manager().review_set_low, 0);
    EXPECT_EQ(world.audio().plays("pui"), 1);
}

TEST_F(ReviewFlow, OpeningTwiceKeepsOnePopupAndOneRow) {
    reach_popup();
    world.launch();
    ASSERT_TRUE(world.tap_tag("star_btn"));
    // Opens the popup by a direct call while one is already showing, a way no tap on the screen is
    // needed for.
    world.scene()
        .find_component<review::StoreReviewManager_controller>("StoreReviewManager")
        ->open_popup();
    world.step();
    EXPECT_EQ(world.tagged("review"), 1u);
    EXPECT_EQ(stars(), 5u);
}

TEST_F(ReviewFlow, TestSwitchesActAsTheThirdLaunch) {
    world.overrides().set("StoreReviewManager_controller", "ForceTest_2kai", "true");
    // A saved 1 normally ends the prompt, so the popup below shows that the switch outranks it.
    // The switch also puts the counter at 3 on what is really the first launch.
    world.save_store().save_int(shell::saved::kReview, 1);
    world.launch();
    EXPECT_EQ(world.tagged("review"), 1u);
    EXPECT_EQ(saved(shell::saved::kKidouRev), 3);

    // ForceTest_2kai is still on, so this also shows that ForceTest_3kai wins when both are set.
    world.overrides().set("StoreReviewManager_controller", "ForceTest_3kai", "true");
    world.launch();
    EXPECT_EQ(world.tagged("review"), 0u);
    EXPECT_EQ(world.tagged("star_btn"), 1u);
}

// Builds its own world to launch in English. The switch brings the popup on the first launch
// instead of the third.
TEST(ReviewPopup, SpeaksTheDeviceLanguage) {
    CornerWorld world;
    world.device().language = "en";
    world.overrides().set("StoreReviewManager_controller", "ForceTest_2kai", "true");
    world.launch();
    EXPECT_EQ(world.copies("review_e"), 1u);
    EXPECT_EQ(world.copies("review_j"), 0u);
    // The first launch's login popup takes the taps until it is closed.
    world.scene().remove_all_with_tag("popup");
    // The removal needs a step before the tap can reach the star.
    world.step();
    world.tap_tag("hoshi_01");
    EXPECT_EQ(world.copies("RATE_btn_e"), 1u);
}

}  // namespace
