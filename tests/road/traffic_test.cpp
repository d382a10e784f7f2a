// The two car streams and the bus line: driving speeds relative to the road, lane changes, the
// drift of a fast road, car taps, and the bus's requested stop with its one bus stop.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/random.h"
#include "road/Car_Script.h"
#include "road/Car_Script2.h"
#include "road/TwoLaneStream.h"
#include "road/bus_Script.h"
#include "road/bus_tap.h"
#include "road/car_tap.h"
#include "road_world.h"

namespace road_test {
namespace {

using engine::GameObject;

// The list is filled inside the callback, which start must have run before it returns, because the
// reference handed back is dereferenced from there. Its length comes from the component's own
// car_variation, so the list and the count that indexes it agree.
template <class T>
T& start_stream(RoadWorld& road, std::string_view field, float x) {
    T* made = nullptr;
    road.start([&](engine::Scene& s) {
        made = &RoadWorld::line<T>(s, "CarObject", x);
        made->car = indexed_list(std::string(field), made->car_variation);
    });
    return *made;
}

road::bus_Script& start_bus(RoadWorld& road, float x) {
    road::bus_Script* made = nullptr;
    road.start([&](engine::Scene& s) {
        made = &RoadWorld::line<road::bus_Script>(s, "BusObject", x);
        made->car = indexed_list("bus_Script.car", made->car_variation);
    });
    return *made;
}

// Units per second along x over `seconds`, the train held at `speed`.
float pace(RoadWorld& road, std::string_view tag, float speed, double seconds) {
    // The tag is looked up again at the end, so the span must not include a replacement: a new car
    // under the same tag would turn the jump between the two into a false speed.
    const float before = road.x_of(tag);
    road.hold_speed_for(speed, seconds);
    return (road.x_of(tag) - before) / static_cast<float>(seconds);
}

// Speeds are signed units per second with the train standing, negative to the left. The near lane
// belongs to the left-driving leg and the far lane to the right-driving one.
struct StreamCase {
    const char* name;
    bool second;
    const char* tag;
    float left, right;
    float near_y, near_z, far_y, far_z;
};

class CarStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(CarStreams, DriveLeftNearAndComeBackMirroredRightFarWithTheTrainStanding) {
    const StreamCase c = GetParam();
    RoadWorld road;
    // Both arms of the conditional need one common type, and the two stream classes are different.
    // Casting one arm to the shared base lets the other convert to it and keeps a reference to the
    // real component.
    road::TwoLaneStream& stream =
        c.second ? static_cast<road::TwoLaneStream&>(
                       start_stream<road::Car_Script2>(road, "Car_Script2.car", 0))
                 : start_stream<road::Car_Script>(road, "Car_Script.car", 10);
    road.hold_speed(0, 2);
    // The second stream's first car turns at once, so it has no opening left-driving leg to
    // measure. Its near lane height is checked after the return leg at the end instead.
    if (!c.second) {
        ASSERT_EQ(stream.migi_idou, 0);
        EXPECT_NEAR(road.tagged(c.tag)->position().y, c.near_y, 1e-4);
        EXPECT_NEAR(road.tagged(c.tag)->position().z, c.near_z, 1e-4);
        EXPECT_NEAR(pace(road, c.tag, 0, 1), c.left, 0.02);
    }
    // migi_idou is 1 for the right-driving leg and 0 for the left-driving one. Two more frames run
    // after each change before the car is looked up, so that the checks read the car of the new
    // leg.
    ASSERT_TRUE(road.run_until(0, 10, [&] { return stream.migi_idou == 1; }));
    road.hold_speed(0, 2);
    const GameObject& back = *road.tagged(c.tag);
    EXPECT_NEAR(back.position().y, c.far_y, 1e-4);
    EXPECT_NEAR(back.position().z, c.far_z, 1e-4);
    EXPECT_LT(back.local_scale().x, 0) << "a right-driving car is mirrored";
    EXPECT_NEAR(pace(road, c.tag, 0, 1), c.right, 0.02);
    ASSERT_TRUE(road.run_until(0, 20, [&] { return stream.migi_idou == 0; }));
    road.hold_speed(0, 2);
    EXPECT_GT(road.tagged(c.tag)->local_scale().x, 0);
    EXPECT_NEAR(road.tagged(c.tag)->position().y, c.near_y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Both, CarStreams,
    ::testing::Values(StreamCase{"first", false, "car_0", -8.8f, 6, -3.07f, 9, -2.4f, 18},
                      StreamCase{"second", true, "car_1", -8.5f, 5.5f, -2.9f, 11, -2.6f, 15}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The line object stands at x 5, yet the first car appears at -23: the given x does not place it
// in this stream.
TEST(CarStream, SecondStreamsFirstCarStartsAtTheLeftEdgeAndTurnsAtOnce) {
    RoadWorld road;
    auto& stream = start_stream<road::Car_Script2>(road, "Car_Script2.car", 5);
    road.hold_speed(0, 1);
    EXPECT_FLOAT_EQ(road.x_of("car_1"), -23);
    road.hold_speed(0, 3);
    EXPECT_EQ(stream.migi_idou, 1);
    EXPECT_NEAR(road.tagged("car_1")->position().y, -2.6f, 1e-4);
}

// The drift of 2 units a second takes 22.5 s from -22 to 23. Starting near 22 after the
// measurement, the car is due to be replaced about three times in the 60 simulated seconds, so the
// demand for two leaves room.
TEST(CarStream, AFastRoadCarriesALeftDriverPastTwentyThreeAndItIsReplacedAtMinusTwentyTwo) {
    RoadWorld road;
    auto& stream = start_stream<road::Car_Script>(road, "Car_Script.car", 20);
    road.hold_speed(6, 2);  // 1.8 x 6 - 8.8: the car drifts right at 2 units a second
    EXPECT_NEAR(pace(road, "car_0", 6, 1), 1.8f * 6 - 8.8f, 0.02);
    int replacements = 0;
    float last_x = road.x_of("car_0");
    for (int frame = 0; frame < 60 * 60; ++frame) {
        road.hold_speed(6, 1);
        // Exactly one live car is required even on the frame of a replacement, which rules out
        // both a gap and an overlap.
        ASSERT_EQ(road.live_with_tag("car_0").size(), 1u) << "frame " << frame;
        const float x = road.x_of("car_0");
        // One frame of drift is about 0.03 units, so a step of more than 10 to the left can only
        // be a new car.
        if (x < last_x - 10) {
            ++replacements;
            EXPECT_NEAR(x, -22, 0.05) << "frame " << frame;
        }
        last_x = x;
        ASSERT_EQ(stream.migi_idou, 0) << "never a far-lane car while the road is this fast";
        ASSERT_NEAR(road.tagged("car_0")->position().y, -3.07f, 1e-4);
    }
    EXPECT_GE(replacements, 2);
}

// ASSERT_NE cannot be used here because it returns without a value, so a missing object is
// reported but does not stop the test. Callers must step enough frames for the tagged object to
// exist first.
GameObject& tap_target(RoadWorld& road, std::string_view tag) {
    GameObject* found = road.tagged(tag);
    EXPECT_NE(found, nullptr);
    return *found;
}

TEST(CarTap, HopsAndSoundsEveryTimeButOnlyTheFirstTapHasAHeartChance) {
    RoadWorld road;
    start_stream<road::Car_Script>(road, "Car_Script.car", 2);
    road.hold_speed(0, 3);
    const int hearts = road.ledger().heart;
    GameObject& car = tap_target(road, "car_0");
    // A scripted draw of 0 wins the heart. It has to be set just before the tap so that the tap is
    // what uses it.
    road.world.random().script({0});
    road.tap(car);
    EXPECT_NEAR(car.position().y, -3.07f + 0.3f, 1e-4) << "the hop is still up after a frame";
    EXPECT_EQ(road.ledger().heart, hearts + 1);
    ASSERT_EQ(road.live_with_tag("heart_get").size(), 1u);
    const GameObject& marker = *road.live_with_tag("heart_get").front();
    EXPECT_EQ(marker.template_name(), "car_tap.heart_get");
    // The marker is placed one unit above the car as it stands in its hop: -3.07 + 0.3 + 1 =
    // -1.77.
    EXPECT_NEAR(marker.position().y, -3.07f + 0.3f + 1, 0.05);  // and begins to rise
    road.hold_speed_for(0, 0.1);
    EXPECT_NEAR(car.position().y, -3.07f, 1e-4) << "back on the road after 0.05 s";

    // Another winning 0 is waiting, so an unchanged ledger shows that the second tap gave no
    // chance, not that it lost one.
    road.world.random().script({0});
    road.tap(car);
    EXPECT_EQ(road.ledger().heart, hearts + 1) << "no heart chance on the second tap";
    EXPECT_EQ(car.get_component<road::car_tap>()->ikkai2, 1);
    EXPECT_EQ(road.plays("car_tap.se"), 2);
}

TEST(CarTap, ALostDrawGivesNoHeartAndUsesTheChance) {
    RoadWorld road;
    start_stream<road::Car_Script>(road, "Car_Script.car", 2);
    road.hold_speed(0, 3);
    const int hearts = road.ledger().heart;
    // The 5 loses the first tap's draw. The 0 behind it would win if the second tap drew again, so
    // the unchanged ledger proves that a lost draw also uses up the chance.
    road.world.random().script({5, 0});
    road.tap(tap_target(road, "car_0"));
    road.tap(tap_target(road, "car_0"));
    EXPECT_EQ(road.ledger().heart, hearts);
    EXPECT_TRUE(road.live_with_tag("heart_get").empty());
}

TEST(CarTap, TheHeartChanceIsOneInTwelve) {
    // Each edge needs a fresh world, since only a car's first tap draws. The edges lie just under
    // and just over 1/12, about 0.083.
    for (const ChanceEdge& edge : chance_edges(12)) {
        RoadWorld road;
        start_stream<road::Car_Script>(road, "Car_Script.car", 2);
        road.hold_speed(0, 3);
        EXPECT_EQ(tap_wins_a_heart(road, tap_target(road, "car_0"), edge.place), edge.wins)
            << edge.place;
    }
}

TEST(CarTap, PastTheLedgersCeilingTheHeartMarkerStillShows) {
    RoadWorld road;
    start_stream<road::Car_Script>(road, "Car_Script.car", 2);
    road.hold_speed(0, 3);
    // The ledger starts one above the ceiling, so a winning tap must leave it as it is, neither
    // adding a heart nor cutting it back.
    const int full = hearts::heart_controller_Script::kTapGrantCeiling + 1;
    road.ledger().heart = full;
    road.world.random().script({0});
    road.tap(tap_target(road, "car_0"));
    EXPECT_EQ(road.ledger().heart, full);
    EXPECT_EQ(road.live_with_tag("heart_get").size(), 1u);
}

// --- bus ------------------------------------------------------------------------------------

TEST(BusLine, DrivesLeftAtEightPointThreeAndANewBusComesFromThirtyNineAfterItsWait) {
    RoadWorld road;
    auto& line = start_bus(road, 10);
    road.hold_speed(0, 2);
    EXPECT_NEAR(pace(road, "bus", 0, 1), -8.3f, 0.02);
    ASSERT_TRUE(road.run_until(0, 10, [&] { return line.ikkai == 1; }));
    EXPECT_GE(line.machijikan, 10);
    EXPECT_LT(line.machijikan, 30);
    // The steps stop half a second before the wait ends and then go half a second past it. The new
    // bus has by then driven for about 0.5 s, from 39 to about 34.85.
    road.hold_speed_for(0, line.machijikan - 0.5);
    EXPECT_LE(road.x_of("bus"), -23) << "the old bus waits off screen";
    road.hold_speed_for(0, 1);
    EXPECT_NEAR(road.x_of("bus"), 39 - 8.3f * 0.5f, 0.3);
    EXPECT_EQ(line.ikkai, 0);
}

TEST(BusLine, AFastRoadHoldsTheBusAtThirtyNineJustOffScreen) {
    RoadWorld road;
    start_bus(road, 30);
    // At 2.5 units a second the bus gets from 30 to 39 in 3.6 s. Without the hold it would be near
    // 55 after these ten seconds.
    for (int frame = 0; frame < 600; ++frame) {
        road.hold_speed(6, 1);  // 1.8 x 6 - 8.3: drifting right at 2.5 units a second
        ASSERT_LE(road.x_of("bus"), 40.05f) << "frame " << frame;
    }
    EXPECT_GE(road.x_of("bus"), 39);
    // Even from the upper limit of 40.05, one second at 8.3 to the left ends at 31.75, just under
    // the 32 asked for.
    road.hold_speed_for(0, 1);
    EXPECT_LT(road.x_of("bus"), 32) << "drives on once the train slows";
}

TEST(BusTap, ARequestedStopMeetsTheBusWhichStandsUntilTheTrainMovesAndThenRidesOff) {
    RoadWorld road;
    auto& line = start_bus(road, 6);
    road.hold_speed(0, 2);
    GameObject& bus = *road.tagged("bus");
    // The tap component goes to 1 on the request and 2 at the meeting. The line has its own
    // tomaru, which is 2 while the bus is held at the stop and 0 once it is free, so both are
    // checked.
    auto& tap = *bus.get_component<road::bus_tap>();
    road.world.random().script({3});
    road.tap(bus);
    EXPECT_EQ(tap.tomaru, 1);
    EXPECT_EQ(road.plays("bus_tap.se"), 1);
    EXPECT_EQ(road.live_with_tag("tomari").size(), 1u);
    road.hold_speed_for(0, 1.1);
    EXPECT_TRUE(road.live_with_tag("tomari").empty()) << "the sign goes after a second";
    EXPECT_NEAR(road.x_of("busStop"), -16.3f, 1e-4) << "the standing road does not move the stop";

    // The meeting is judged by whole units: the stop at -16.3 floors to -17, so the bus meets it
    // between -17 and -16. That is about 22 units from x 6, or 2.7 s, of which 1.1 s have already
    // passed.
    ASSERT_TRUE(road.run_until(0, 5, [&] { return line.tomaru == 2; }));
    EXPECT_EQ(tap.tomaru, 2);
    EXPECT_EQ(std::floor(road.x_of("bus")), std::floor(road.x_of("busStop")));
    const float standing_at = road.x_of("bus");
    road.hold_speed_for(0, 5);
    EXPECT_NEAR(road.x_of("bus"), standing_at, 1e-4) << "stands while the train stands";
    EXPECT_EQ(bus.get_component<engine::Animator>()->speed, 0);

    // The train moves: bus and stop ride off together at the road's speed.
    const float gap = road.x_of("bus") - road.x_of("busStop");
    // The road carries both objects 1.8 x 5 x 2 = 18 units to the right. The unchanged gap shows
    // that they move together.
    road.hold_speed_for(5, 2);
    EXPECT_NEAR(road.x_of("bus") - standing_at, 1.8f * 5 * 2, 0.2);
    EXPECT_NEAR(road.x_of("bus") - road.x_of("busStop"), gap, 0.2);
    // The bus still has about 37 units to go to x 39 at 9 units a second, roughly 4 s, so 10 s is
    // ample.
    ASSERT_TRUE(road.run_until(5, 10, [&] { return line.tomaru == 0; }));
    EXPECT_EQ(bus.get_component<engine::Animator>()->speed, 1);
    // The tap component's state is waited for separately, as it need not clear in the same frame
    // as the line's.
    ASSERT_TRUE(road.run_until(5, 2, [&] { return tap.ikkai == 0; }));
    EXPECT_EQ(tap.tomaru, 0);
    EXPECT_NEAR(road.x_of("busStop"), -16.3f, 1e-4) << "the stop is back at its place";
    road.hold_speed_for(0, 1);
    EXPECT_NEAR(road.x_of("bus"), 39 - 8.3f, 1.0) << "the bus drives on from x 39";
}

TEST(BusTap, ASecondTapWhileAStopIsRequestedDoesNothing) {
    RoadWorld road;
    start_bus(road, 6);
    road.hold_speed(0, 2);
    GameObject& bus = *road.tagged("bus");
    const int hearts = road.ledger().heart;
    road.world.random().script({3});
    road.tap(bus);
    // A winning draw is offered to the second tap, so an unchanged ledger means that the tap never
    // drew. The 3 before it loses.
    road.world.random().script({0});
    road.tap(bus);
    EXPECT_EQ(road.plays("bus_tap.se"), 1);
    EXPECT_EQ(road.ledger().heart, hearts) << "no heart draw on the ignored tap";
    EXPECT_LE(road.live_with_tag("tomari").size(), 1u);
}

TEST(BusTap, ABusThatHasPassedTheStopNeverMeetsItAndLeavesAtTheLeftEdge) {
    RoadWorld road;
    // The bus starts at -18, already left of the stop at -16.3, and reaches -23 in about 0.6 s.
    auto& line = start_bus(road, -18);
    road.hold_speed(0, 2);
    GameObject& bus = *road.tagged("bus");
    auto& tap = *bus.get_component<road::bus_tap>();
    road.world.random().script({3});
    road.tap(bus);
    ASSERT_TRUE(road.run_until(0, 3, [&] { return line.ikkai == 1; }));
    EXPECT_EQ(line.tomaru, 0);
    EXPECT_EQ(tap.tomaru, 1) << "still waiting for a meeting that never comes";
    EXPECT_LE(road.x_of("bus"), -23);
}

TEST(BusTap, TheHeartChanceIsOneInTenAtTheBus) {
    RoadWorld road;
    start_bus(road, 6);
    road.hold_speed(0, 2);
    GameObject& bus = *road.tagged("bus");
    const int hearts = road.ledger().heart;
    road.world.random().script({0});
    road.tap(bus);
    EXPECT_EQ(road.ledger().heart, hearts + 1);
    ASSERT_EQ(road.live_with_tag("heart_get").size(), 1u);
    EXPECT_EQ(road.live_with_tag("heart_get").front()->template_name(), "bus_tap.heart_get");
}

TEST(BusTap, TheHeartChanceIsOneInTenAtEitherEdge) {
    // A new world for each edge gives every draw an untouched bus and ledger; the edges lie either
    // side of 1/10.
    for (const ChanceEdge& edge : chance_edges(10)) {
        RoadWorld road;
        start_bus(road, 6);
        road.hold_speed(0, 2);
        EXPECT_EQ(tap_wins_a_heart(road, *road.tagged("bus"), edge.place), edge.wins) << edge.place;
    }
}

// The wait before the next bus is a whole number of seconds from 10 to 29.
TEST(BusLine, TheWaitForTheNextBusRunsFromTenToTwentyNineSeconds) {
    for (const auto& [place, wait] : {std::pair{0.0, 10}, std::pair{0.999, 29}}) {
        RoadWorld road;
        auto& line = start_bus(road, -18);
        road.hold_speed(0, 2);
        // The place is a share of the range drawn from. With 20 possible waits, 0.999 x 20 = 19.98
        // falls on the last, 10 + 19 = 29. It is scripted while the bus is still on its way out,
        // so that the wait is the draw that takes it.
        road.world.random().script_places({place});
        ASSERT_TRUE(road.run_until(0, 3, [&] { return line.ikkai == 1; }));
        EXPECT_EQ(line.machijikan, wait) << place;
    }
}

TEST(BusStop, StaysOneObjectHoweverManyBusesComeAndGo) {
    // The coarser frame halves the steps needed: 30 x 60 x 20 frames are 20 simulated minutes.
    RoadWorld road(1.0f / 30.0f);
    auto& line = start_bus(road, 6);
    int buses = 0;
    engine::ObjectId last_bus;
    engine::ObjectId last_asked;
    int stops_asked = 0;
    for (int frame = 0; frame < 30 * 60 * 20; ++frame) {
        // Every other bus is asked to stop once, and the train now stands, now runs.
        const float speed = (frame / 300) % 3 == 2 ? 3.0f : 0.0f;
        // At speed 3 a driving bus still moves left, 1.8 x 3 - 8.3 = -2.9 units a second, while
        // one standing at the stop is carried off to the right.
        road.hold_speed(speed, 1);
        GameObject* bus = road.tagged("bus");
        ASSERT_NE(bus, nullptr);
        // Buses are told apart by object id. A bus that was carried off from the stop and drives
        // in again is the same object, so it is not counted twice.
        if (bus->id() != last_bus) {
            last_bus = bus->id();
            ++buses;
        }
        // Within 8 units of the middle the bus is still right of the stop at -16.3 and can meet
        // it. Remembering the id keeps each chosen bus to one request, however long it stays in
        // this range.
        if (buses % 2 == 0 && bus->id() != last_asked && std::abs(bus->position().x) < 8) {
            last_asked = bus->id();
            road.tap(*bus);
            ++stops_asked;
        }
        // The first bus brings the stop at its first frame step.
        ASSERT_EQ(road.scene().count_with_tag("busStop"), frame < 1 ? 0u : 1u) << "frame " << frame;
        ASSERT_EQ(road.live_with_tag("bus").size(), 1u) << "frame " << frame;
    }
    EXPECT_GE(buses, 15);
    EXPECT_GE(stops_asked, 7);
    EXPECT_EQ(line.car_variation, 3);
}

}  // namespace
}  // namespace road_test
