/*
 * Follows stations from their first step to their departure: the one the ride begins at, and those
 * dropped in later as the button would drop them. Each test sets speed and mode on the controller,
 * steps the world, and reads the station script, the gauge and the sound counts. A station moves
 * with the scenery, and its own position decides when it chimes, brakes, stops the train and
 * reports a stage to the shared gauge. Its range checks run one step behind that position, so
 * several tests take extra steps before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ride/Eki_Script.h"
#include "ride/Eki_Start_Script.h"
#include "ride/Eki_gage.h"
#include "ride_world.h"

namespace ride_test {
namespace {

class Stations : public ::testing::Test {
  protected:
    void SetUp() override {
        ride.start();
        ride.world.step();
    }

    ride::GameControllerScript& c() { return ride.controller(); }
    ride::Eki_gage& gauge() {
        return *ride.named("Ekigage_Object")->get_component<ride::Eki_gage>();
    }
    engine::GameObject& starting_station() { return *ride.tagged("eki"); }
    // A station as the station button drops it.
    engine::GameObject& drop_station(float x = -80) {
        engine::Placement at;
        at.position = engine::Vec3{x, -1.708f, 37};
        return *ride.scene().instantiate("Eki_BTN.Ekisha", at).get();
    }
    // Waits out the two-second departure before removing the station, so its gain of 3 cannot land
    // in the middle of a later test. The train is left rolling at about 3; tests that need another
    // speed set it afterwards.
    void leave_start() {
        ride.world.step_seconds(2.1);
        ride.scene().remove_first_with_tag("eki");
        ride.world.step();
    }

    RideWorld ride;
};

TEST_F(Stations, TheRideLeavesTheStartingStationAfterTwoSeconds) {
    const int bells = ride.world.audio().plays("bell");
    // With the step from SetUp this makes about 1.97 seconds, just short of the departure; the
    // next 0.1 crosses it.
    ride.world.step_seconds(1.95);
    EXPECT_EQ(c().speed_densha, 0);
    ride.world.step_seconds(0.1);
    EXPECT_NEAR(c().speed_densha, 3, 0.001);
    EXPECT_EQ(ride.world.audio().plays("bell"), bells + 1);
}

TEST_F(Stations, TheStartingStationLeavesWhateverTheMode) {
    ride.world.step();
    // Mode 1 keeps a later station from stopping the train, but the start has to work in it too,
    // or the ride would stand still.
    c().mascon_mode = 1;
    ride.world.step_seconds(2.1);
    EXPECT_NEAR(c().speed_densha, 3, 0.001);
}

TEST_F(Stations, TheStartingStationMovesWithLayerBg00AndLeavesPastThirty) {
    ride.world.step_seconds(2.1);
    const float before = ride.x_of("eki");
    ride.world.step();
    // Read after the step, because the scroll uses the speed that is left once the step's decay is
    // taken off.
    const float speed = c().speed_densha;
    EXPECT_NEAR(ride.x_of("eki") - before, speed * 1.4f * ride.world.frame_time(), 1e-4);
    // At about 4.2 units a second, eight seconds carry it some 33 units.
    ride.world.step_seconds(8);
    EXPECT_EQ(ride.tagged("eki"), nullptr);
}

TEST_F(Stations, ANewStationSendsStageOneOnItsThirdFrameStep) {
    leave_start();
    auto& station = *drop_station().get_component<ride::Eki_Script>();
    // The first step stores -80 in ekisha_x but still judges the initial 0; the second judges -80;
    // the third judges a position just past it, which needs the train to be moving.
    ride.world.step();  // p = 0: only the sound stop applies
    EXPECT_EQ(station.ekisha_x, -80);
    EXPECT_EQ(gauge().ekisha_ichi, 0);
    ride.world.step();  // p = -80 lies in no range
    EXPECT_EQ(gauge().ekisha_ichi, 0);
    ride.world.step();
    EXPECT_EQ(gauge().ekisha_ichi, 1);
    EXPECT_EQ(station.gage_ikkai, 1);
}

TEST_F(Stations, BrakingOnTheApproachCostsTwoTenThousandthsPerStep) {
    leave_start();
    drop_station(-30);
    // The first step still judges position 0, so two are taken before the speed is set and the
    // measured step is an ordinary one on the approach.
    ride.world.step(2);
    c().speed_densha = 3;
    ride.world.step();
    // Twice the 0.0001 that a step costs away from a station.
    EXPECT_NEAR(c().speed_densha, 3 - 0.0002f, 1e-6);
    EXPECT_EQ(c().shuppatsu_shinkou, 1);
}

TEST_F(Stations, AutoModeStopsAtThePlatformWaitsTwoSecondsAndLeavesWithPlusThree) {
    leave_start();
    engine::GameObject& object = drop_station(-80);
    auto& station = *object.get_component<ride::Eki_Script>();
    c().speed_densha = 12;
    int steps = 0;
    // The step limit turns a train that never stops into a failed assertion instead of an endless
    // loop.
    while (c().speed_densha > 0 && steps < 5000) {
        ride.world.step();
        ++steps;
    }
    ASSERT_EQ(c().speed_densha, 0) << "the train never stopped";
    EXPECT_EQ(station.teishi, 1);
    EXPECT_GE(object.position().x, 2);
    EXPECT_EQ(gauge().ekisha_ichi, 8);
    EXPECT_TRUE(ride.world.log().contains("Eki_dousa　0　セット　2"));
    const int bells = ride.world.audio().plays("bell");
    const float stop_x = object.position().x;

    // The two waits bracket the two-second stop: nothing moves at 1.95, and the train has left by
    // 2.05.
    ride.world.step_seconds(1.95);
    EXPECT_EQ(c().speed_densha, 0);
    EXPECT_EQ(object.position().x, stop_x);
    ride.world.step_seconds(0.1);
    EXPECT_NEAR(c().speed_densha, 3, 0.001);
    EXPECT_EQ(c().shuppatsu_shinkou, 0);
    EXPECT_EQ(ride.world.audio().plays("bell"), bells + 1);

    // From x 2 or more, eight seconds at about 4.2 units a second take the station past 30, where
    // it removes itself.
    ride.world.step_seconds(8);
    EXPECT_EQ(ride.copies_of("Eki_BTN.Ekisha"), 0);
}

TEST_F(Stations, ApproachSoundStartsPastMinusFortyAndStopsAtTheRunIn) {
    leave_start();
    engine::GameObject& station = drop_station(-80);
    auto& source = *station.get_component<engine::AudioSource>();
    source.loop = true;  // so the headless mixer keeps the voice until it is stopped
    // At this speed a step covers 15 * 1.4 / 60 = 0.35 units, so the station spends some 28 steps
    // between -50 and -40, and the count must still be 1.
    c().speed_densha = 15;
    while (station.position().x < -50) {
        ride.world.step();
    }
    EXPECT_EQ(ride.world.audio().plays("Eki_Script.audioSource"), 0);
    while (station.position().x < -38) {
        ride.world.step();
    }
    EXPECT_EQ(ride.world.audio().plays("Eki_Script.audioSource"), 1);  // not afresh each step
    EXPECT_TRUE(source.is_playing());
    const int plays = ride.world.audio().plays("Eki_Script.audioSource");
    while (station.position().x < 0.5f) {
        ride.world.step();
    }
    EXPECT_EQ(ride.world.audio().plays("Eki_Script.audioSource"), plays);
    // The stop follows one step after the position is reached, as the script judges the position
    // it stored on the step before.
    ride.world.step();
    EXPECT_FALSE(source.is_playing());
}

// The approach asks for its chime on every step between -50 and -40: the chime plays through
// once, whether the station crosses that stretch before the chime ends or long after.
TEST_F(Stations, TheApproachChimePlaysThroughOnceAtAnySpeed) {
    // That is 1.75 seconds at 44100 samples a second. The ten units from -50 to -40 take about 7.1
    // seconds at speed 1, 2.4 at speed 3 and 0.5 at speed 15, so the chime ends inside the stretch
    // in two cases and outlasts it in the third.
    const std::int64_t chime = 44100 * 7 / 4;  // as long as the generated one
    ride.world.audio().set_length("eki_melody", chime);
    leave_start();
    for (const float speed : {1.0f, 3.0f, 15.0f}) {
        engine::GameObject& station = drop_station(-80);
        // The play count runs on across the three stations, so each is measured by its difference.
        const int before = ride.world.audio().plays("Eki_Script.audioSource");
        while (station.position().x < 5) {
            c().speed_densha = speed;  // the stop at the platform is not what this is about
            ride.world.step();
        }
        EXPECT_EQ(ride.world.audio().plays("Eki_Script.audioSource") - before, 1)
            << "at speed " << speed;
        // At x 5 the station is still in the scene and would go on acting on the train and the
        // gauge during the next speed.
        station.remove();
        ride.world.step();
    }
}

TEST_F(Stations, InMasterControllerModeAStationStopsNothingButDrivesTheGauge) {
    leave_start();
    c().mascon_mode = 1;
    engine::GameObject& object = drop_station(-80);
    c().speed_densha = 10;
    // The highest value is kept because the stage need not still be 8 once the station has gone
    // by.
    int highest_stage = 0;
    while (object.position().x < 20) {
        ride.world.step();
        highest_stage = std::max(highest_stage, gauge().ekisha_ichi);
        // The run takes about 430 steps, so ordinary decay costs roughly 0.04 and stays well above
        // 9, while a stop at the platform would fail at once.
        ASSERT_GT(c().speed_densha, 9) << "braked at x " << object.position().x;
    }
    EXPECT_EQ(highest_stage, 8);
    EXPECT_EQ(object.get_component<ride::Eki_Script>()->teishi, 0);
    EXPECT_GT(ride.world.audio().plays("Eki_Script.audioSource"), 0);
    EXPECT_TRUE(ride.world.log().contains("Eki_dousa　0　セット1"));

    // Back to auto mode while it is still on screen: the next step stops the train.
    c().mascon_mode = 0;
    // teishi is still 0, so the stop is still owed although the platform has already gone past.
    ride.world.step();
    EXPECT_EQ(c().speed_densha, 0);
    ride.world.step_seconds(2.05);
    EXPECT_NEAR(c().speed_densha, 3, 0.001);
}

struct GaugeStage {
    int stage;
    const char* shown;  // empty: no gauge
};

// Sets the gauge's stage by hand, so the picture can be checked without driving a station to each
// position.
class GaugeStages : public Stations, public ::testing::WithParamInterface<GaugeStage> {};

TEST_P(GaugeStages, ShowTheirPictureRenewedEachFrame) {
    const GaugeStage& stage = GetParam();
    gauge().ekisha_ichi = stage.stage;
    ride.world.step(2);
    // Stages 0 and 8 show no gauge, so there may be no object to take an id from.
    const engine::ObjectId first =
        ride.tagged("ekigage") != nullptr ? ride.tagged("ekigage")->id() : engine::ObjectId{};
    ride.world.step();
    EXPECT_LE(ride.scene().count_with_tag("ekigage"), 1u);
    engine::GameObject* shown = ride.tagged("ekigage");
    if (std::string(stage.shown).empty()) {
        EXPECT_EQ(shown, nullptr);
        return;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->template_name(), stage.shown);
    // The gauge is made afresh each frame: the same picture, but a different object from the step
    // before.
    EXPECT_NE(shown->id(), first);
    EXPECT_EQ(shown->parent(), ride.scene().find("Canvas"));
}

INSTANTIATE_TEST_SUITE_P(Stages, GaugeStages,
                         ::testing::Values(GaugeStage{1, "Ekigage[6]"}, GaugeStage{4, "Ekigage[3]"},
                                           GaugeStage{7, "Ekigage[0]"}, GaugeStage{8, ""},
                                           GaugeStage{0, ""}));

TEST_F(Stations, TwoStationsBothDriveTheOneGauge) {
    leave_start();
    auto& far = *drop_station(-80).get_component<ride::Eki_Script>();
    auto& near = *drop_station(-62).get_component<ride::Eki_Script>();
    c().speed_densha = 10;
    // gage_ikkai holds the last stage that a station itself has sent, so this runs until the far
    // one sends its second.
    while (far.gage_ikkai < 2) {
        ride.world.step();
        ASSERT_LT(ride.scene().frame(), 2000u);
    }
    // The far station sends its stage 2 after the near one has gone on to 3 or more.
    EXPECT_GE(near.gage_ikkai, 3);
    // The gauge keeps whatever was written last, so it falls back to 2 although the nearer station
    // is further on.
    EXPECT_EQ(gauge().ekisha_ichi, 2);
}

}  // namespace
}  // namespace ride_test
