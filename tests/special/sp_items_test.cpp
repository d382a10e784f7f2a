/*
 * Plays through the items sold in the SP popup: opening it, buying an entry for five hearts, using
 * the button that the purchase brings, and the end of the one-minute period. Taps go to the screen
 * position of the popup's button and the items, while the ledger, the ride and the scene's tags
 * and copies show the outcome. A test calls world.start() with a heart count before anything else,
 * and steps a frame after buying so that the new button and the countdown have run once. Later
 * tests follow single items: the big train, freight trains, crossings and the additive button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "special/SP_Timer_Script.h"
#include "special/sp_Freight_BTN.h"
#include "special/sp_big_BTN.h"
#include "spend_world.h"

namespace {

using special_test::SpendWorld;

class SpItems : public ::testing::Test {
  protected:
    // Needs the SP button on screen, so it works before a purchase and again once the period is
    // over and the button has come back. A failed assertion leaves just this helper, and the
    // calling test goes on.
    void open_sp_popup() {
        world.tap(world.tagged_object("SP_BTN")->position().xy());
        ASSERT_EQ(world.copies("SP_pop_j"), 1u);
    }
    // Opens the SP popup and buys the entry with this name.
    void buy(const char* entry) {
        open_sp_popup();
        world.tap_named(entry);
    }
    void tap_item(std::string_view template_name) {
        for (const engine::ObjectHandle& handle : world.scene().objects()) {
            // Takes the first match and returns right after the tap, so the loop does not go on
            // over a list of objects that the tap may have changed.
            if (handle.get()->template_name() == template_name) {
                world.tap(handle.get()->position().xy());
                return;
            }
        }
        ADD_FAILURE() << "no " << template_name;
    }

    SpendWorld world;
};

// Four and five hearts lie on either side of the price. A red tint below 1 stands for grey, so
// four must be grey and five must not.
TEST_F(SpItems, EntriesShowGreyWhenTheCountIsShort) {
    for (int hearts : {4, 5}) {
        world.start(hearts);
        open_sp_popup();
        world.step();
        const auto& picture = *world.scene().find_component<engine::SpriteRenderer>("big");
        EXPECT_EQ(picture.tint.r < 1, hearts < 5) << hearts << " hearts";
    }
}

// The cooldown decides which top-up popup opens: Heart_plus_0_j2 without it, Heart_plus_1_j with
// it.
struct ShortCase {
    const char* entry;
    bool cooldown;
    const char* top_up;
};

class ShortOfHearts : public SpItems, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortOfHearts, OpensTheSecondTopUpAndBuysNothing) {
    world.start(4);
    if (GetParam().cooldown) {
        world.ledger().add_Heart2();
        // Puts the count back to 4 after the top-up, so the purchase still falls one heart short
        // and the cooldown is the one difference from the other cases.
        world.ledger().Heart() = 4;
    }
    buy(GetParam().entry);
    world.step();
    EXPECT_EQ(world.copies(GetParam().top_up), 1u);
    EXPECT_EQ(world.copies("SP_pop_j"), 0u);
    // The top-up takes the place of the SP popup instead of opening over it, so a single popup
    // remains.
    EXPECT_EQ(world.tagged("popup"), 1u);
    EXPECT_EQ(world.ledger().heart, 4);
    EXPECT_EQ(world.ledger().SP_BTN_on(), 0);
    EXPECT_EQ(world.tagged("SP_BTN"), 1u);
    EXPECT_EQ(world.tagged("sp_timer"), 0u);
    EXPECT_TRUE(world.log().contains("ハート5以下4"));
}

INSTANTIATE_TEST_SUITE_P(Entries, ShortOfHearts,
                         ::testing::Values(ShortCase{"big", false, "Heart_plus_0_j2"},
                                           ShortCase{"tenkazai", false, "Heart_plus_0_j2"},
                                           ShortCase{"freight", true, "Heart_plus_1_j"}),
                         [](const auto& test) { return std::string(test.param.entry); });

struct BuyCase {
    const char* entry;
    const char* item;
};

class Purchase : public SpItems, public ::testing::WithParamInterface<BuyCase> {};

// Each period ends SP mode whatever the frame rate, including the frame where the ledger's
// clean-up of "sp_timer" and the countdown's own end meet.
TEST_P(Purchase, FiveHeartsBuyAPeriodThatEndsSpModeAndBringsTheSpButtonBack) {
    for (float frame_time : {1.0f / 60, 1.0f / 30, 1.0f / 144, 0.25f}) {
        world.set_frame_time(frame_time);
        world.start(5);
        buy(GetParam().entry);
        world.step();
        EXPECT_EQ(world.ledger().heart, 0);
        EXPECT_EQ(world.tagged("SP_BTN"), 0u);
        EXPECT_EQ(world.tagged("popup"), 0u);
        EXPECT_EQ(world.copies(GetParam().item), 1u);
        EXPECT_EQ(world.tagged("sp_timer"), 1u);
        EXPECT_EQ(world.ledger().SP_BTN_on(), 1);

        // The checks fall at about 30 s, inside the period, and 61 s, just past its 60. Another 8
        // s leave time for the SP button to return.
        world.step_seconds(30);
        EXPECT_EQ(world.ledger().SP_BTN_on(), 1) << "during the period";
        world.step_seconds(31);
        EXPECT_EQ(world.ledger().SP_BTN_on(), 0) << frame_time;
        EXPECT_EQ(world.ride().sp_on, 0);
        EXPECT_EQ(world.tagged("sp_timer"), 0u);
        world.step_seconds(8);
        EXPECT_EQ(world.tagged("SP_BTN"), 1u) << "back after the period";
    }
}

INSTANTIATE_TEST_SUITE_P(Items, Purchase,
                         ::testing::Values(BuyCase{"big", "sp_big_BTN"},
                                           BuyCase{"freight", "sp_Freight_BTN"},
                                           BuyCase{"fumikiri", "sp_Fumikiri_BTN"},
                                           BuyCase{"tenkazai", "SP_item_BTN"}),
                         [](const auto& test) { return std::string(test.param.entry); });

// At 60 frames a second the first step leaves about 59.98 s, which reads 59 because the fraction
// is dropped. Sixty seconds are 3600 steps; one more to cross zero and one more to end SP mode
// give 3602, with one step of slack for rounding.
TEST_F(SpItems, CountdownShows59AfterOneStepAndEndsSpModeOnceTheStepAfterZero) {
    world.start(5);
    buy("tenkazai");
    world.step();  // the countdown's first frame step
    auto* timer = world.scene().find_component<special::SP_Timer_Script>("SP_Time");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(world.scene().find_component<engine::TextLabel>("timerText")->text, "59");
    // Cleared so that the 4 found after the loop can be put down to the end of SP mode.
    world.ride().FireGauge_flag = 0;
    int steps = 1;
    // The limit of 4000 steps makes a countdown that never ends fail the checks below instead of
    // hanging the run.
    while (world.ledger().SP_BTN_on() == 1 && steps < 4000) {
        world.step();
        ++steps;
    }
    EXPECT_EQ(world.ride().FireGauge_flag, 4) << "Sp_tenkazai_end ran";
    EXPECT_NEAR(steps, 3602, 1) << "one step after the time crossed zero";
    // Switches SP mode on again by hand: a second run of the ending would set it back to 0 within
    // the next second.
    world.ledger().SP_BTN_on() = 1;
    world.step_seconds(1);
    EXPECT_EQ(world.ledger().SP_BTN_on(), 1) << "and only once";
    EXPECT_EQ(world.tagged("sp_timer"), 0u);
}

TEST_F(SpItems, BigTrainStepsItsSizeAndStartsAgainAfterATunnel) {
    world.start(5);
    buy("big");
    world.step();
    std::vector<float> sizes;
    for (int tap = 0; tap < 4; ++tap) {
        tap_item("sp_big_BTN");
        sizes.push_back(world.train_scale());
    }
    // The sizes go round in three steps, 0.03, 0.04 and the normal 0.01562, so the fourth tap
    // gives 0.03 again. Three of the four taps enlarge the train, which matches the three boin
    // sounds.
    EXPECT_EQ(sizes, (std::vector<float>{0.03f, 0.04f, 0.01562f, 0.03f}));
    EXPECT_EQ(world.audio().plays("boin"), 3);

    world.ride().Tunnel_set() = 1;
    tap_item("sp_big_BTN");
    EXPECT_EQ(world.train_scale(), 0.03f) << "no change during a tunnel";
    EXPECT_EQ(world.audio().plays("pui"), 1);
    world.ride().Tunnel_set() = 0;
    tap_item("sp_big_BTN");
    // Without the restart this tap would go on from 0.03 to 0.04.
    EXPECT_EQ(world.train_scale(), 0.03f) << "the steps start again";
    tap_item("sp_big_BTN");
    EXPECT_EQ(world.train_scale(), 0.04f);

    world.step_seconds(60);
    EXPECT_EQ(world.train_scale(), 0.01562f) << "normal at the end of the period";
    world.step_seconds(0.3);
    EXPECT_EQ(world.copies("sp_big_BTN"), 0u);
}

// The period is a minute from the button's first frame: big until then, normal after, and the
// button gone 0.2 s later.
TEST_F(SpItems, BigTrainsPeriodLastsSixtySeconds) {
    world.start(5);
    buy("big");
    world.step();
    // Taps may take time of their own, so the waits are measured from this moment. The checks then
    // fall at 59.8, 60.1 and 60.3 s, around the return to normal size at 60 and the button's
    // removal at 60.2.
    const double first_frame = world.scene().time();
    tap_item("sp_big_BTN");
    world.step_seconds(59.8 - (world.scene().time() - first_frame));
    EXPECT_EQ(world.train_scale(), 0.03f);
    world.step_seconds(0.3);
    EXPECT_EQ(world.train_scale(), 0.01562f);
    EXPECT_EQ(world.copies("sp_big_BTN"), 1u);
    world.step_seconds(0.2);
    EXPECT_EQ(world.copies("sp_big_BTN"), 0u);
}

// Between two taps a tunnel passes untouched: its frame steps alone start the sizes again.
TEST_F(SpItems, BigTrainsSizeStepsStartAgainAfterATunnelWithoutATap) {
    world.start(5);
    buy("big");
    world.step();
    tap_item("sp_big_BTN");
    tap_item("sp_big_BTN");
    ASSERT_EQ(world.train_scale(), 0.04f);
    world.ride().Tunnel_set() = 1;
    // The button notices the tunnel in its own frame step, so the flag has to stay set for a whole
    // step. Without the restart the third tap would return the train to 0.01562 instead of giving
    // 0.03.
    world.step();
    world.ride().Tunnel_set() = 0;
    world.step();
    tap_item("sp_big_BTN");
    EXPECT_EQ(world.train_scale(), 0.03f);
}

TEST_F(SpItems, BigTrainBoughtAgainAfterAPeriodEndedAtStepTwoFirstReturnsToNormal) {
    // Ten hearts pay for two purchases of five.
    world.start(10);
    buy("big");
    world.step();
    tap_item("sp_big_BTN");
    tap_item("sp_big_BTN");
    world.step_seconds(68);
    ASSERT_EQ(world.tagged("SP_BTN"), 1u);
    buy("big");
    world.step();
    tap_item("sp_big_BTN");
    // The step reached is kept beyond the life of the button: the first one left at step two, so
    // the new one's first tap is the third step, back to normal. The train already has that size
    // by then, and it grows at the second tap.
    EXPECT_EQ(world.train_scale(), 0.01562f);
    tap_item("sp_big_BTN");
    EXPECT_EQ(world.train_scale(), 0.03f);
}

TEST_F(SpItems, FreightTrainsOneAtATimeAvoidingTheLastOne) {
    world.start(5);
    buy("freight");
    world.step();
    const int sounds = world.audio().plays("se");
    tap_item("sp_Freight_BTN");
    EXPECT_EQ(world.copies("Freight[0]"), 1u) << "the first is always template 0";
    tap_item("sp_Freight_BTN");
    EXPECT_EQ(world.tagged("freight"), 1u) << "a tap while one runs only sounds";
    EXPECT_EQ(world.audio().plays("se"), sounds + 2);

    auto& button = *world.scene().find_component<special::sp_Freight_BTN>("sp_Freight_BTN");
    // A draw equal to the last train sent is repeated, with three draws at most. After 0, the
    // draws 0, 3 send 3; then 3, 3, 3 send 3 again because the draws are used up; 3, 3, 5 send 5;
    // and 2 differs from 5 at once, so one draw is enough.
    struct Draw {
        std::vector<double> script;
        int sent;
    };
    // The last sent is 0, then each row's result.
    for (const Draw& draw :
         {Draw{{0, 3}, 3}, Draw{{3, 3, 3}, 3}, Draw{{3, 3, 5}, 5}, Draw{{2}, 2}}) {
        // Frees the button as the end of a crossing would, so the next tap sends a train without
        // waiting for the last one to cross.
        button.Addikkai();
        world.random().script(draw.script);
        tap_item("sp_Freight_BTN");
        world.step();
        EXPECT_EQ(button.list, draw.sent);
        EXPECT_EQ(world.copies("Freight[" + std::to_string(draw.sent) + "]"), 1u);
        EXPECT_EQ(world.tagged("freight"), 1u);
    }
}

TEST_F(SpItems, FreightTrainCrossesAndFreesTheButton) {
    world.start(5);
    buy("freight");
    world.step();
    tap_item("sp_Freight_BTN");
    auto& button = *world.scene().find_component<special::sp_Freight_BTN>("sp_Freight_BTN");
    EXPECT_EQ(button.ikkai, 1);
    // The crossing takes 310 steps, and the other ten are slack.
    world.step(320);  // (16 + 46) / 0.2 frame steps
    EXPECT_EQ(world.tagged("freight"), 0u);
    EXPECT_EQ(button.ikkai, 0);
}

// A freight train still crossing when the period ends goes with the button, 0.2 s after it.
TEST_F(SpItems, FreightTrainStillCrossingAtThePeriodsEndGoesWithTheButton) {
    world.start(5);
    buy("freight");
    world.step();
    const double first_frame = world.scene().time();
    // Sent at 57 s, a train that needs about five seconds is still on its way at 60, and the
    // checks at 60.1 and 60.3 s fall on either side of the button's removal.
    world.step_seconds(57 - (world.scene().time() - first_frame));
    tap_item("sp_Freight_BTN");
    ASSERT_EQ(world.tagged("freight"), 1u) << "its crossing takes some five seconds";
    world.step_seconds(60.1 - (world.scene().time() - first_frame));
    EXPECT_EQ(world.tagged("freight"), 1u);
    world.step_seconds(0.2);
    EXPECT_EQ(world.tagged("freight"), 0u);
    EXPECT_EQ(world.copies("sp_Freight_BTN"), 0u);
}

TEST_F(SpItems, CrossingOfTheCurrentSetOnEveryTap) {
    world.start(5);
    // Picks the set whose crossing is expected below, index 3.
    world.ride().bg_kirikae = 3;
    buy("fumikiri");
    world.step();
    for (int tap = 0; tap < 5; ++tap) {
        tap_item("sp_Fumikiri_BTN");
    }
    // Unlike freight trains, crossings do not wait for one another: five taps leave five copies in
    // the scene at once.
    EXPECT_EQ(world.copies("sp_Fumikiri_BTN.bg_kirikae[3]"), 5u);
    EXPECT_EQ(world.audio().plays("kankan"), 5);
}

TEST_F(SpItems, AdditiveButtonPlacesOneOfThreeAndLeaves) {
    world.start(5);
    buy("tenkazai");
    world.step();
    // Set beforehand so that the zero sum at the end shows that the tap clears the grade flags.
    world.ride().spTenkazai2 = 1;
    // Fixes the draw at index 2, so the token placed must be tenkazai[2].
    world.random().script({2});
    tap_item("SP_item_BTN");
    world.step();
    EXPECT_EQ(world.copies("tenkazai[2]"), 1u);
    EXPECT_EQ(world.copies("tenkazai[0]") + world.copies("tenkazai[1]"), 0u);
    EXPECT_EQ(world.copies("SP_item_BTN"), 0u);
    EXPECT_EQ(world.ride().spTenkazai1 + world.ride().spTenkazai2 + world.ride().spTenkazai3, 0);
}

}  // namespace
