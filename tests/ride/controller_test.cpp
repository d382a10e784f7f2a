/*
 * Checks the rules that move the train's speed and what the screen shows for it. A test sets
 * speed_densha directly, calls one operation or runs a frame step, and reads back the speed, the
 * gauge flag and the tagged objects. A frame step also takes its small decay, so values read after
 * one include it and values read straight after a call do not. Replaced objects leave at the end
 * of the frame, which is why some checks wait one step more. Tables of cases cover the bounds,
 * where being on an edge and being just past it give different results.
 */
#include <gtest/gtest.h>

#include <string>

#include "hearts/heart_controller_Script.h"
#include "ride_world.h"

namespace ride_test {
namespace {

using ride::GameControllerScript;

// These rides start without the heart ledger, so a test can set sp_on itself. With a ledger the
// flag follows the ledger, as the ControllerLedger tests show.
class Controller : public ::testing::Test {
  protected:
    void SetUp() override {
        ride.start();
        ride.world.step();  // the set-up before the first frame
    }

    GameControllerScript& c() { return ride.controller(); }
    // One frame step starting from `speed`; returns the speed after it.
    float step_from(float speed) {
        // The returned speed has already decayed: from 10 it comes back as 9.9999.
        c().speed_densha = speed;
        ride.world.step();
        return c().speed_densha;
    }
    // Names the gauge on screen by the template it was made from, or gives an empty string when
    // there is none.
    std::string gauge_template() {
        engine::GameObject* gauge = ride.tagged("Fire_gauge");
        return gauge != nullptr ? gauge->template_name() : "";
    }

    RideWorld ride;
};

TEST_F(Controller, DecaysByFrameStepMoreAboveTwo) {
    EXPECT_FLOAT_EQ(step_from(2.0f), 2.0f - 0.000001f);
    // The speed before the step picks the decay. 2.00005 is above 2, so it loses the larger 0.0001
    // and lands at 1.99995, below the limit. Exactly 2 loses the smaller amount.
    EXPECT_FLOAT_EQ(step_from(2.00005f), 2.00005f - 0.0001f);
    // Less speed than one decay ends at 0 and does not go negative.
    EXPECT_FLOAT_EQ(step_from(0.0000005f), 0.0f);
    EXPECT_EQ(step_from(0.0f), 0.0f);
}

TEST_F(Controller, DecayIgnoresTheFrameTime) {
    // A frame three times as long as a sixtieth of a second takes off the same 0.0001, so a slower
    // frame rate makes the train coast for longer.
    ride.world.set_frame_time(1.0f / 20.0f);
    EXPECT_FLOAT_EQ(step_from(5.0f), 5.0f - 0.0001f);
}

TEST(ControllerCoasting, FromTenToTwoTakesEightyThousandFrameSteps) {
    RideWorld ride;
    ride.start_bare_controller();
    ride.world.step();
    ride.controller().speed_densha = 10;
    int steps = 0;
    // The limit of 100,000 ends the loop if the speed ever stops falling. The expected count is
    // (10 - 2) / 0.0001 = 80,000.
    while (ride.controller().speed_densha > 2 && steps < 100000) {
        ride.world.step();
        ++steps;
    }
    // 80,000 exactly in real numbers; single precision rounds each of the steps a little.
    EXPECT_NEAR(steps, 80000, 160);
}

// The member pointer lets one test body run any of the levers.
struct LeverCase {
    const char* name;
    void (GameControllerScript::*operation)();
    float before;
    float after;
};

class LeverOperations : public Controller, public ::testing::WithParamInterface<LeverCase> {};

// No frame step runs here, so `after` is the lever's own effect without decay.
TEST_P(LeverOperations, ChangeTheSpeedWithinTheirBounds) {
    const LeverCase& lever = GetParam();
    c().speed_densha = lever.before;
    (c().*lever.operation)();
    EXPECT_FLOAT_EQ(c().speed_densha, lever.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeverOperations,
    ::testing::Values(
        LeverCase{"brake_clamps_at_zero", &GameControllerScript::Speed_Down_1, 0.003f, 0},
        LeverCase{"brake_at_zero_does_nothing", &GameControllerScript::Speed_Down_1, 0, 0},
        LeverCase{"hard_brake_clamps_at_zero", &GameControllerScript::Speed_Down_2, 0.01f, 0},
        LeverCase{"hard_brake", &GameControllerScript::Speed_Down_2, 1, 0.98f},
        LeverCase{"up_3_adds_once_at_the_top", &GameControllerScript::Speed_Up_3, 20, 20.03f},
        LeverCase{"up_3_adds_nothing_above_it", &GameControllerScript::Speed_Up_3, 20.03f, 20.03f},
        LeverCase{"up_1_below_two", &GameControllerScript::Speed_Up_1, 1.5f, 1.505f},
        LeverCase{"up_1_not_at_two", &GameControllerScript::Speed_Up_1, 2, 2},
        LeverCase{"up_2_below_four", &GameControllerScript::Speed_Up_2, 3.5f, 3.51f},
        LeverCase{"up_2_not_at_four", &GameControllerScript::Speed_Up_2, 4, 4}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Controller, LeverStopsAddingOnceAboveTheTopSpeed) {
    c().speed_densha = 19.99f;
    for (int i = 0; i < 10; ++i) {
        c().Speed_Up_3();
    }
    // The first call goes from 19.99 to 20.02, and the other nine add nothing.
    EXPECT_FLOAT_EQ(c().speed_densha, 20.02f);
}

struct CoalCase {
    const char* name;
    int sp_on;
    float before;
    float after;
    float point_after;
};

class Coal : public Controller, public ::testing::WithParamInterface<CoalCase> {};

TEST_P(Coal, AddsThePointUnderTheCapOrDiscardsIt) {
    const CoalCase& coal = GetParam();
    c().sp_on = coal.sp_on;
    c().speed_densha = coal.before;
    c().fire_stone_point = 3;
    c().Speed_up();
    EXPECT_FLOAT_EQ(c().speed_densha, coal.after);
    EXPECT_FLOAT_EQ(c().fire_stone_point, coal.point_after);
}

// The two caps treat their edge differently: exactly 6 refuses normal coal, while exactly 20 still
// takes it with sp_on set.
INSTANTIATE_TEST_SUITE_P(Cases, Coal,
                         ::testing::Values(CoalCase{"normal_below_six", 0, 5.9f, 8.9f, 3},
                                           CoalCase{"normal_at_six", 0, 6, 6, 0},
                                           CoalCase{"sp_at_twenty", 1, 20, 23, 3},
                                           CoalCase{"sp_above_twenty", 1, 20.5f, 20.5f, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Controller, SpFloorHoldsFiveOnlyWhileMoving) {
    c().sp_on = 1;
    // The result is 5 itself, not 5 less the decay, so the floor has the last word in the step.
    EXPECT_FLOAT_EQ(step_from(0.5f), 5);
    EXPECT_EQ(step_from(0), 0);
}

TEST_F(Controller, SpGaugeOfTheAdditiveInUseShowsOnce) {
    c().sp_on = 1;
    c().spTenkazai2 = 1;
    step_from(10);
    EXPECT_EQ(c().FireGauge_flag, 6);
    EXPECT_EQ(gauge_template(), "FireGauge[6]");
    // The same id three steps later proves that the gauge was left in place and not made anew in
    // each frame.
    const engine::ObjectId shown = ride.tagged("Fire_gauge")->id();
    ride.world.step(3);
    EXPECT_EQ(ride.tagged("Fire_gauge")->id(), shown);
    EXPECT_EQ(ride.scene().count_with_tag("Fire_gauge"), 1u);
}

// Literally, each qualifying grade places its gauge in turn; with two grades in, both land in
// one step and stay, and they trade places every step after. One gauge, the later grade's, stays.
TEST_F(Controller, TwoAdditiveGradesInShowOneGauge) {
    c().sp_on = 1;
    c().spTenkazai1 = 1;
    c().spTenkazai2 = 1;
    step_from(10);
    ride.world.step(3);
    EXPECT_EQ(ride.scene().count_with_tag("Fire_gauge"), 1u);
    EXPECT_EQ(c().FireGauge_flag, 6);
    EXPECT_EQ(gauge_template(), "FireGauge[6]");
    const engine::ObjectId shown = ride.tagged("Fire_gauge")->id();
    ride.world.step(3);
    EXPECT_EQ(ride.tagged("Fire_gauge")->id(), shown);
}

TEST_F(Controller, FirstBandChangeReplacesTheSceneGauge) {
    // The gauge that comes with the scene is found by its name, and its replacement by its
    // template.
    ASSERT_NE(ride.named("Fire_gauge_0"), nullptr);
    step_from(1.5f);
    ride.world.step();  // removal is at the end of the frame
    EXPECT_EQ(ride.named("Fire_gauge_0"), nullptr);
    EXPECT_EQ(gauge_template(), "FireGauge[1]");
    EXPECT_EQ(ride.scene().count_with_tag("Fire_gauge"), 1u);
}

// The start values allow for single precision: 3.0000999 less 0.0001 rounds to exactly 3, which a
// start of 3.0001 need not do.
struct BandEdge {
    float start;  // decays to exactly `edge` in one frame step
    float edge;
    int band_above;  // the gauge shown before, and still after landing on the edge
    int band_below;  // the gauge of the next frame step
};

class BandEdges : public Controller, public ::testing::WithParamInterface<BandEdge> {};

TEST_P(BandEdges, AreOpen) {
    const BandEdge& band = GetParam();
    // Half a unit above the edge lies well inside the upper band, so its gauge shows before the
    // edge is tried.
    step_from(band.edge + 0.5f);
    ASSERT_EQ(c().FireGauge_flag, band.band_above);
    // Compared exactly, because a speed one rounding step off the edge would already lie in a
    // band.
    EXPECT_EQ(step_from(band.start), band.edge);
    EXPECT_EQ(c().FireGauge_flag, band.band_above);
    ride.world.step();
    EXPECT_LT(c().speed_densha, band.edge);
    EXPECT_EQ(c().FireGauge_flag, band.band_below);
}

// Comes to the edge with the lower gauge showing, and that gauge stays. Together with the test
// above, this shows that an edge keeps whatever gauge is there: at exactly 3 it can be 2 or 3.
TEST_P(BandEdges, BelongToNeitherBand) {
    const BandEdge& band = GetParam();
    step_from(band.edge - 0.5f);
    ASSERT_EQ(c().FireGauge_flag, band.band_below);
    EXPECT_EQ(step_from(band.start), band.edge);
    EXPECT_EQ(c().FireGauge_flag, band.band_below);
}

INSTANTIATE_TEST_SUITE_P(Cases, BandEdges,
                         ::testing::Values(BandEdge{3.0000999f, 3, 3, 2},
                                           BandEdge{4.00010014f, 4, 4, 3}));

TEST_F(Controller, FallingThroughFourShowsGaugeThreeOnTheFirstStepBelow) {
    step_from(5);
    ASSERT_EQ(c().FireGauge_flag, 4);
    // One decay goes from 4.00005 to 3.99995 without touching 4. The gauge changes in that same
    // step, so it is chosen from the speed after the decay.
    step_from(4.00005f);
    EXPECT_LT(c().speed_densha, 4);
    EXPECT_EQ(c().FireGauge_flag, 3);
}

TEST_F(Controller, SixAndAboveLeavesTheGauge) {
    step_from(5);
    // Without sp_on, a speed of 6 or more has no gauge of its own, so the last one shown remains.
    step_from(7);
    EXPECT_EQ(c().FireGauge_flag, 4);
    EXPECT_EQ(gauge_template(), "FireGauge[4]");
}

// The gauge and the speed stay; the additive button goes with its period all the same.
TEST_F(Controller, SpEndWhileGaugeFourShowsKeepsTheSpeedAndTakesTheAdditiveButton) {
    step_from(5);
    ASSERT_EQ(c().FireGauge_flag, 4);
    // A bare object with the button's tag is enough, as the controller finds the button by that
    // tag.
    engine::GameObject& button = *ride.scene().create("additive").get();
    button.add_tag("SP_item_BTN");
    c().sp_on = 1;
    c().speed_densha = 9;
    c().Sp_tenkazai_end();
    ride.world.step();
    EXPECT_EQ(c().sp_on, 0);
    // From 9 the speed has lost one frame's decay and nothing else; it was not brought down to 5.
    EXPECT_FLOAT_EQ(c().speed_densha, 9 - 0.0001f);
    EXPECT_EQ(ride.tagged("SP_item_BTN"), nullptr);
}

TEST_F(Controller, SpEndOtherwiseShowsGaugeFourAtSpeedFive) {
    c().sp_on = 1;
    c().spTenkazai1 = 1;
    // Gauge 5 belongs to the first additive grade, so the end of the period finds a gauge other
    // than 4.
    step_from(8);
    ASSERT_EQ(c().FireGauge_flag, 5);
    engine::GameObject& button = *ride.scene().create("additive").get();
    button.add_tag("SP_item_BTN");
    c().Sp_tenkazai_end();
    EXPECT_EQ(c().sp_on, 0);
    EXPECT_EQ(c().FireGauge_flag, 4);
    // Read before any frame step, so the speed is exactly 5, down from about 8.
    EXPECT_EQ(c().speed_densha, 5);
    ride.world.step();
    EXPECT_EQ(ride.tagged("SP_item_BTN"), nullptr);
    EXPECT_EQ(gauge_template(), "FireGauge[4]");
    EXPECT_EQ(ride.scene().count_with_tag("Fire_gauge"), 1u);
}

// The count runs up to 4 for the train at the start, but for densha_shubetsu 5 it does not go past
// 1. Going down stops at 0.
TEST_F(Controller, NotchCountIsLimitedByTheTrainKind) {
    c().speed_suisui = 4;
    c().suisui_up();
    EXPECT_EQ(c().speed_suisui, 4);
    c().speed_suisui = 3;
    c().suisui_up();
    EXPECT_EQ(c().speed_suisui, 4);
    c().densha_shubetsu = 5;
    c().speed_suisui = 1;
    c().suisui_up();
    EXPECT_EQ(c().speed_suisui, 1);
    c().speed_suisui = 0;
    c().suisui_down();
    EXPECT_EQ(c().speed_suisui, 0);
}

TEST_F(Controller, SetUpPlacesTrainStationAndStartsNotching) {
    EXPECT_EQ(c().speed_suisui, 1);
    engine::GameObject* train = ride.tagged("densha_0");
    ASSERT_NE(train, nullptr);
    // The expected name is built from the controller's own index, so the test holds for whichever
    // train the set-up chose.
    EXPECT_EQ(train->template_name(), "sl[" + std::to_string(c().densha_shitei) + "]");
    EXPECT_EQ(c().densha_serect, c().densha_shitei);
    EXPECT_EQ(train->position(), (engine::Vec3{0.9f, -0.8f, 32.5f}));
    engine::GameObject* station = ride.tagged("eki");
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->position(), (engine::Vec3{2, -1.708f, 37}));
}

TEST_F(Controller, TrainAnimationRunsOnlyWhileMoving) {
    auto* animation = ride.tagged("densha_0")->get_component<engine::Animator>();
    ASSERT_NE(animation, nullptr);
    step_from(0);
    EXPECT_EQ(animation->speed, 0);
    step_from(1);
    // The speed is just under 1 after its decay, yet the animation runs at exactly 1: it is
    // switched on or off and does not follow the speed.
    EXPECT_EQ(animation->speed, 1);
}

TEST_F(Controller, SpeedTextShowsTheSpeed) {
    c().speed_densha = 2.5f;
    ride.world.step();
    // The step takes 0.0001 from the speed, too little to show in the text.
    EXPECT_EQ(ride.named("fire_point_txt")->get_component<engine::TextLabel>()->text, "2.5");
}

TEST_F(Controller, TrainChangeDrawsAgainOnceOnTheSameIndex) {
    const int shown = c().densha_serect;
    // Both scripted draws give the train already shown. The second is accepted, so a change can
    // leave the same train and never draws without end.
    ride.world.random().script({static_cast<double>(shown), static_cast<double>(shown)});
    c().sl_henkou();
    ride.world.step();
    EXPECT_EQ(c().densha_serect, shown);
    EXPECT_EQ(ride.scene().count_with_tag("densha_0"), 1u);
    // The remainder keeps the index within 0 to 14, so train 14 is followed by train 0.
    const int other = (shown + 1) % 15;
    ride.world.random().script({static_cast<double>(shown), static_cast<double>(other)});
    c().sl_henkou();
    ride.world.step();
    EXPECT_EQ(c().densha_serect, other);
    EXPECT_EQ(ride.tagged("densha_0")->template_name(), "sl[" + std::to_string(other) + "]");
}

TEST_F(Controller, DepartureRingsTheBellAndAddsThree) {
    c().speed_densha = 0.5f;
    c().shuppatsu_shinkou = 1;
    // Counted beforehand, so a bell rung during the set-up does not matter.
    const int bells = ride.world.audio().plays("bell");
    c().Eki_Start();
    EXPECT_FLOAT_EQ(c().speed_densha, 3.5f);
    EXPECT_EQ(c().shuppatsu_shinkou, 0);
    EXPECT_EQ(ride.world.audio().plays("bell"), bells + 1);
}

TEST_F(Controller, StationBrakingClampsToTwentyAndMarksTheApproach) {
    c().speed_densha = 25;
    c().Speed_Down_Eki();
    // 25 is first cut to 20 and then loses 0.0001, which gives 19.9999.
    EXPECT_FLOAT_EQ(c().speed_densha, 20 - 0.0001f);
    EXPECT_EQ(c().shuppatsu_shinkou, 1);
    c().shuppatsu_shinkou = 0;
    c().speed_densha = 0;
    // A standing train is not marked as approaching.
    c().Speed_Down_Eki();
    EXPECT_EQ(c().shuppatsu_shinkou, 0);
}

TEST(ControllerLedger, CoalAndAdditiveFollowTheLedgersSpFlag) {
    RideWorld ride;
    ride.start(add_heart_ledger);
    ride.world.step();
    auto& ledger =
        *ride.scene().find_component<hearts::heart_controller_Script>("heart_controller");
    auto& c = ride.controller();
    ledger.SP_BTN_on() = 1;
    // Without the ledger's flag the cap of 6 would refuse this coal. Reaching 18 shows that
    // Speed_up takes the flag over before it compares the speed.
    c.speed_densha = 15;
    c.fire_stone_point = 3;
    c.Speed_up();
    EXPECT_EQ(c.sp_on, 1);
    EXPECT_FLOAT_EQ(c.speed_densha, 18);

    c.Sp_tenkazai_end();
    // The end is written back to the ledger; otherwise its flag would switch sp_on on again at the
    // next coal.
    EXPECT_EQ(ledger.SP_BTN_on(), 0);
    EXPECT_EQ(c.sp_on, 0);
}

TEST(ControllerLedger, AdditiveTapInSpModeBringsTheNextButtonASecondLater) {
    RideWorld ride;
    ride.start(add_heart_ledger);
    ride.world.step();
    auto& ledger =
        *ride.scene().find_component<hearts::heart_controller_Script>("heart_controller");
    ride.controller().tenkazai_tap();
    ride.world.step_seconds(1.1);
    EXPECT_EQ(ride.tagged("SP_item_BTN"), nullptr);  // not in SP mode

    ledger.SP_BTN_on() = 1;
    ride.controller().tenkazai_tap();
    // Checked at 0.9 and again at 1.1 seconds after the tap, on both sides of the one-second
    // delay.
    ride.world.step_seconds(0.9);
    EXPECT_EQ(ride.tagged("SP_item_BTN"), nullptr);
    ride.world.step_seconds(0.2);
    ASSERT_NE(ride.tagged("SP_item_BTN"), nullptr);
    EXPECT_EQ(ride.tagged("SP_item_BTN")->parent(), ride.scene().find("Canvas"));
}

struct LanguageCase {
    const char* device;
    const char* controller_panel;
    const char* lever_panel;
    const char* log_line;
};

// Does not build on Controller, whose set-up starts the ride at once: the language has to be set
// before start().
class Language : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Language, PicksThePanelsOfTheLanguage) {
    const LanguageCase& language = GetParam();
    RideWorld ride;
    ride.world.device().language = language.device;
    ride.start();
    ride.world.step(2);
    EXPECT_EQ(ride.copies_of(language.controller_panel), 1);
    EXPECT_EQ(ride.copies_of(language.lever_panel), 1);
    EXPECT_TRUE(ride.world.log().contains(language.log_line));
    // The panel of one language takes the place of the other, so a single mascon is on screen.
    EXPECT_EQ(ride.scene().count_with_tag("mascon"), 1u);
}

// The second log line means "other than Japanese".
INSTANTIATE_TEST_SUITE_P(Devices, Language,
                         ::testing::Values(LanguageCase{"ja", "GameControllerScript.mascon_j",
                                                        "MasconBtnScript.mascon_j", "日本語:"},
                                           LanguageCase{"en", "GameControllerScript.mascon_e",
                                                        "MasconBtnScript.mascon_e", "日本語以外"}),
                         [](const auto& p) { return std::string(p.param.device); });

}  // namespace
}  // namespace ride_test
