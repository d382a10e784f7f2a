// The emergency line's two runs and their single sound, and the work line's slow vehicles.
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/random.h"
#include "road/kinkyu_Script.h"
#include "road/kinkyu_tap.h"
#include "road/work_Script.h"
#include "road/work_tap.h"
#include "road_world.h"

namespace road_test {
namespace {

using engine::GameObject;

road::kinkyu_Script& start_kinkyu(RoadWorld& road, float x) {
    road::kinkyu_Script* made = nullptr;
    road.start([&](engine::Scene& s) {
        made = &RoadWorld::line<road::kinkyu_Script>(s, "KinkyuObject", x);
        made->object().add_component<engine::AudioSource>();
        made->car = indexed_list("kinkyu_Script.car", made->car_variation);
        made->se0 = {"siren_0", "kinkyu_Script.se0"};
        made->se1 = {"siren_1", "kinkyu_Script.se1"};
        made->se2 = {"siren_2", "kinkyu_Script.se2"};
    });
    return *made;
}

road::work_Script& start_work(RoadWorld& road, float x) {
    road::work_Script* made = nullptr;
    road.start([&](engine::Scene& s) {
        made = &RoadWorld::line<road::work_Script>(s, "WorkObject", x);
        made->object().add_component<engine::AudioSource>();
        made->car = indexed_list("work_Script.car", made->car_variation);
        // Clip i belongs to vehicle i, so a play count by clip name shows which vehicle sounded.
        for (int i = 0; i < road::work_Script::kVehicles; ++i) {
            made->se[static_cast<std::size_t>(i)] = {"work_" + std::to_string(i),
                                                     "work_Script.se" + std::to_string(i)};
        }
    });
    return *made;
}

// Signed mean speed in units a second, negative to the left. The same object must carry the tag
// throughout, or the jump to a replacement is counted as movement.
float pace(RoadWorld& road, std::string_view tag, float speed, double seconds) {
    const float before = road.x_of(tag);
    road.hold_speed_for(speed, seconds);
    return (road.x_of(tag) - before) / static_cast<float>(seconds);
}

int siren_plays(RoadWorld& road) {
    return road.plays("kinkyu_Script.se0") + road.plays("kinkyu_Script.se1") +
           road.plays("kinkyu_Script.se2");
}

TEST(EmergencyLine, DrivesTenLeftAndSevenRightBeforeATapAndSixteenAndAHalfAndFourteenAfter) {
    RoadWorld road;
    auto& line = start_kinkyu(road, 14);
    road.hold_speed(0, 2);
    EXPECT_NEAR(pace(road, "kinkyu", 0, 0.5), -10, 0.05);
    // A scripted 5 keeps the heart draw from depending on chance; 0 is the draw that wins.
    road.world.random().script({5});
    road.tap(*road.tagged("kinkyu"));
    EXPECT_EQ(line.tap_kinkyu, 1);
    // 0.3 s at 16.5 covers just under 5 units, so the vehicle, at about x 9 when tapped, is still
    // far from the edge where the run ends.
    EXPECT_NEAR(pace(road, "kinkyu", 0, 0.3), -16.5f, 0.05);
    ASSERT_TRUE(road.run_until(0, 3, [&] { return line.ikkai == 1; }));
    EXPECT_EQ(line.tap_kinkyu, 0) << "the run ends at the edge";
    // Waits for the next vehicle, which drives right when `migi_idou` is 1. Its pace of 7 shows
    // that the tap on the one before left nothing behind.
    ASSERT_TRUE(road.run_until(0, 11, [&] { return line.migi_idou == 1 && line.ikkai == 0; }));
    road.hold_speed(0, 2);
    EXPECT_NEAR(pace(road, "kinkyu", 0, 1), 7, 0.05) << "the next vehicle starts normally";
    road.world.random().script({5});
    road.tap(*road.tagged("kinkyu"));
    EXPECT_NEAR(pace(road, "kinkyu", 0, 0.5), 14, 0.05);
}

TEST(EmergencyTap, StartsTheRunsLightsAndItsOwnSoundOnceAndOneHeartChance) {
    RoadWorld road;
    auto& line = start_kinkyu(road, 4);
    road.hold_speed(0, 2);
    GameObject& vehicle = *road.tagged("kinkyu");
    const int hearts = road.ledger().heart;
    road.world.random().script({0});
    road.tap(vehicle);
    EXPECT_EQ(road.ledger().heart, hearts + 1);
    EXPECT_EQ(road.plays("kinkyu_Script.se" + std::to_string(line.car_shitei)), 1);
    road.hold_speed(0, 2);
    EXPECT_EQ(vehicle.get_component<engine::Animator>()->current_state(), "kinkyu");
    // Another winning draw, so the heart count would go up if this tap had a chance.
    road.world.random().script({0});
    road.tap(vehicle);
    EXPECT_EQ(siren_plays(road), 1) << "a second tap neither restarts the sound";
    EXPECT_EQ(road.ledger().heart, hearts + 1) << "nor has a heart chance";
}

TEST(EmergencyLine, AFastRoadCarriesAnUntappedVehicleRightAndReplacesItAtMinusTwentyTwo) {
    RoadWorld road;
    auto& line = start_kinkyu(road, 21);
    road.hold_speed(6, 2);  // 1.8 x 6 = 10.8 beats 10, not 16.5
    EXPECT_NEAR(pace(road, "kinkyu", 6, 0.5), 0.8f, 0.05);
    // The vehicle drifts off to the right, and x jumps below zero when the replacement appears.
    // `migi_idou` is still 0, so the new one also drives left against the road.
    ASSERT_TRUE(road.run_until(6, 5, [&] { return road.x_of("kinkyu") < 0; }));
    EXPECT_NEAR(road.x_of("kinkyu"), -22, 0.1);
    EXPECT_EQ(line.migi_idou, 0);
    // At 0.8 a second the 4 units from -22 take 5 s. The room is needed: 0.3 s of the run at -5.7
    // takes back 1.7 units, which would otherwise lead past the starting point.
    ASSERT_TRUE(road.run_until(6, 8, [&] { return road.x_of("kinkyu") > -18; }));
    road.world.random().script({5});
    road.tap(*road.tagged("kinkyu"));
    EXPECT_NEAR(pace(road, "kinkyu", 6, 0.3), 10.8f - 16.5f, 0.05) << "the run beats the road";
}

TEST(EmergencyLine, AVehicleCarriedOffInItsRunIsReplacedByOneInItsNormalRun) {
    RoadWorld road;
    auto& line = start_kinkyu(road, 4);
    road.hold_speed(10, 2);
    road.world.random().script({5});
    road.tap(*road.tagged("kinkyu"));
    // 1.8 x 10 = 18 outpaces even 16.5, leaving 1.5 to the right. The 18 or so units from x 4 to
    // the right edge then take about 12 s, within the 20 allowed.
    EXPECT_NEAR(pace(road, "kinkyu", 10, 0.3), 18 - 16.5f, 0.05)
        << "at 10 even the run drifts right";
    ASSERT_TRUE(road.run_until(10, 20, [&] { return road.x_of("kinkyu") < 0; }));
    EXPECT_EQ(line.migi_idou, 0);
    EXPECT_EQ(line.tap_kinkyu, 0);
    EXPECT_NEAR(pace(road, "kinkyu", 10, 0.5), 18 - 10, 0.05) << "the replacement keeps no run";
}

TEST(EmergencyTap, TheHeartChanceIsOneInTen) {
    // Places just under and just over 0.1; a new world for both keeps the first tap's chance
    // unspent.
    for (const ChanceEdge& edge : chance_edges(10)) {
        RoadWorld road;
        start_kinkyu(road, 4);
        road.hold_speed(0, 2);
        EXPECT_EQ(tap_wins_a_heart(road, *road.tagged("kinkyu"), edge.place), edge.wins)
            << edge.place;
    }
}

TEST(WorkTap, TheHeartChanceIsOneInTwenty) {
    // For 20 the edge is at 0.05, half that of the emergency vehicles.
    for (const ChanceEdge& edge : chance_edges(20)) {
        RoadWorld road;
        start_work(road, -2);
        road.hold_speed(0, 2);
        EXPECT_EQ(tap_wins_a_heart(road, *road.tagged("work"), edge.place), edge.wins)
            << edge.place;
    }
}

TEST(EmergencyLine, AnIndexWithoutItsOwnClipPlaysNothing) {
    RoadWorld road;
    auto& line = start_kinkyu(road, 4);
    road.hold_speed(0, 1);
    // The line has clips 0 to 2. Setting the index by hand and calling tap_audio directly leaves
    // the vehicle and its tap out of it.
    line.car_shitei = 3;
    line.tap_audio();
    EXPECT_EQ(siren_plays(road), 0);
}

TEST(WorkLine, DrivesRightAtTwoAndAFreshVehicleStartsAtTheLeftEdge) {
    RoadWorld road;
    auto& line = start_work(road, 10);
    road.hold_speed(0, 2);
    EXPECT_NEAR(road.tagged("work")->position().y, -2.05f, 0.05);  // it rocks on the bumps
    EXPECT_NEAR(road.tagged("work")->position().z, 20, 1e-4);
    EXPECT_NEAR(pace(road, "work", 0, 1), 2, 0.02);
    EXPECT_NEAR(pace(road, "work", 3, 1), 1.8f * 3 + 2, 0.02);
    // About 9.4 units have been covered from x 10, so the edge is near and 5 s is enough at 2 a
    // second. `ikkai` is 1 while the line waits and 0 again with the next vehicle.
    ASSERT_TRUE(road.run_until(0, 5, [&] { return line.ikkai == 1; }));
    ASSERT_TRUE(road.run_until(0, 11, [&] { return line.ikkai == 0; }));
    road.hold_speed(0, 1);
    EXPECT_NEAR(road.x_of("work"), -23, 0.1);
    EXPECT_GT(road.tagged("work")->local_scale().x, 0) << "never mirrored";
}

TEST(WorkTap, PlaysTheVehiclesOwnSoundOnceAndHasOneHeartChance) {
    RoadWorld road;
    auto& line = start_work(road, -2);
    road.hold_speed(0, 2);
    GameObject& vehicle = *road.tagged("work");
    const int hearts = road.ledger().heart;
    road.world.random().script({0});
    road.tap(vehicle);
    road.world.random().script({0});
    road.tap(vehicle);
    EXPECT_EQ(road.plays("work_Script.se" + std::to_string(line.car_shitei)), 1);
    EXPECT_EQ(road.ledger().heart, hearts + 1);
    EXPECT_EQ(road.live_with_tag("heart_get").front()->template_name(), "work_tap.heart_get");
}

TEST(WorkLine, EveryVehicleHasASoundOfItsOwn) {
    RoadWorld road;
    auto& line = start_work(road, -2);
    road.hold_speed(0, 1);
    // tap_audio is called directly, so the rule of one sound per tapped vehicle doesn't get in the
    // way of playing ten.
    for (int i = 0; i < road::work_Script::kVehicles; ++i) {
        line.car_shitei = i;
        line.tap_audio();
        EXPECT_EQ(road.plays("work_Script.se" + std::to_string(i)), 1) << i;
    }
    // One past the last index. The sum over the clips must still be 10, one for each, so no
    // neighbour's clip is played instead.
    line.car_shitei = 10;
    line.tap_audio();
    int work_plays = 0;
    for (int i = 0; i < road::work_Script::kVehicles; ++i) {
        work_plays += road.plays("work_Script.se" + std::to_string(i));
    }
    EXPECT_EQ(work_plays, 10) << "index 10 has no clip";
}

}  // namespace
}  // namespace road_test
