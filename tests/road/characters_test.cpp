// The surprise characters: the dinosaur's pace, roar and one heart, the UFO's rhythm and burst,
// the acorns, the freight train's frame-counted crossing and the tram's pace and hop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/random.h"
#include "engine/tappable.h"
#include "road/donguri_Script.h"
#include "road/donguri_tap.h"
#include "road/fg_tap.h"
#include "road/tram_Script.h"
#include "road/tram_tap.h"
#include "road/tyrano_Script.h"
#include "road/tyrano_tap.h"
#include "road/ufo_Script.h"
#include "road/ufo_tap.h"
#include "road_world.h"

namespace road_test {
namespace {

using engine::GameObject;

// `made` is filled in by the scene builder, which must have run by the time road.start returns,
// since the pointer is dereferenced straight after. The reference points into that scene, so the
// RoadWorld has to outlive it.
road::tyrano_Script& start_tyrano(RoadWorld& road, float x) {
    road::tyrano_Script* made = nullptr;
    road.start([&](engine::Scene& s) {
        made = &RoadWorld::line<road::tyrano_Script>(s, "TyranoObject", x);
        made->tyrano = "tyrano";
    });
    return *made;
}

TEST(Dinosaur, WalksLeftAtFiveWhateverTheTrainDoes) {
    // One standing and one fast train. Were the road's carry of 1.8 times the speed added here, 15
    // would give 27 - 5 = 22 to the right instead of 5 to the left.
    for (const float speed : {0.0f, 15.0f}) {
        RoadWorld road;
        start_tyrano(road, 10);
        road.hold_speed(speed, 2);
        const float before = road.x_of("tyrano");
        road.hold_speed_for(speed, 1);
        EXPECT_NEAR(road.x_of("tyrano") - before, -5, 0.02) << "speed " << speed;
        EXPECT_NEAR(road.tagged("tyrano")->position().z, 48, 1e-4);
    }
}

TEST(Dinosaur, RoarsAsItWalksInAndComesBackAfterItsWaitAsTheSameObject) {
    RoadWorld road;
    auto& line = start_tyrano(road, 24);
    road.hold_speed(0, 1);
    const engine::ObjectId dinosaur = road.tagged("tyrano")->id();
    ASSERT_TRUE(road.run_until(0, 1, [&] { return road.plays("tyrano_tap.se") == 1; }));
    EXPECT_LT(road.x_of("tyrano"), 23);
    // At 5 a second the 47 units from x 24 to -23 take 9.4 s, so 12 s is enough for `ikkai` to
    // become 1. `machijikan` is read after that, once the wait has been drawn.
    ASSERT_TRUE(road.run_until(0, 12, [&] { return line.ikkai == 1; }));
    EXPECT_GE(line.machijikan, 100);
    EXPECT_LT(line.machijikan, 200);
    // Skips to one second before the wait ends, when the dinosaur must still be out on the left.
    // The next two seconds straddle the end, and a positive x shows it back on the right.
    road.hold_speed_for(0, line.machijikan - 1);
    EXPECT_LE(road.x_of("tyrano"), -23);
    ASSERT_TRUE(road.run_until(0, 2, [&] { return road.x_of("tyrano") > 0; }));
    EXPECT_EQ(road.tagged("tyrano")->id(), dinosaur);
    road.hold_speed_for(0, 0.5);
    EXPECT_EQ(road.plays("tyrano_tap.se"), 2) << "the roar is re-armed past x -22";
}

// Out of sight it waits a whole number of seconds from 100 to 199 before it walks in again.
TEST(Dinosaur, ItsWaitRunsFromOneHundredToOneHundredAndNinetyNineSeconds) {
    // The place is a fraction of the way through the range: 100 + 0.999 x 100 = 199.9, cut to 199,
    // while 0.0 gives 100. So 200 is out of reach.
    for (const auto& [place, wait] : {std::pair{0.0, 100}, std::pair{0.999, 199}}) {
        RoadWorld road;
        auto& line = start_tyrano(road, -20);
        road.hold_speed(0, 2);
        // Scripted after the first steps and before the edge, so that the wait is the draw that
        // takes this place. From x -20 the edge at -23 is about 0.6 s away.
        road.world.random().script_places({place});
        ASSERT_TRUE(road.run_until(0, 2, [&] { return line.ikkai == 1; }));
        EXPECT_EQ(line.machijikan, wait) << place;
    }
}

TEST(DinosaurTap, TheFirstTapAlwaysGivesAHeartAndNoLaterTapDoes) {
    RoadWorld road;
    start_tyrano(road, 6);
    road.hold_speed(0, 2);
    const int hearts = road.ledger().heart;
    GameObject& dinosaur = *road.tagged("tyrano");
    const engine::Vec3 at = dinosaur.position();
    road.tap(dinosaur);
    EXPECT_EQ(road.ledger().heart, hearts + 1);
    ASSERT_EQ(road.live_with_tag("heart_get").size(), 1u);
    const engine::Vec3 marker = road.live_with_tag("heart_get").front()->position();
    EXPECT_NEAR(marker.y, at.y + 2, 0.05);  // the marker has begun to rise
    EXPECT_NEAR(marker.x, at.x - 2, 0.2);
    road.tap(dinosaur);
    road.tap(dinosaur);
    EXPECT_EQ(road.ledger().heart, hearts + 1);
    EXPECT_EQ(road.plays("tyrano_tap.se2"), 3) << "every tap answers";
}

// --- UFO ------------------------------------------------------------------------------------

road::ufo_Script& start_ufo(RoadWorld& road) {
    road::ufo_Script* made = nullptr;
    road.start([&](engine::Scene& s) {
        made = &RoadWorld::line<road::ufo_Script>(s, "UFOObject", 2);
        made->UFO = "UFO";
    });
    return *made;
}

TEST(Ufo, NoneInTheFirstHundredSecondsThenOneWandersForEightSeconds) {
    RoadWorld road(1.0f / 30.0f);
    auto& line = start_ufo(road);
    // Checked after each step, so even a short early visit would fail. The half-second search that
    // follows then pins the arrival to about 100 s.
    while (road.scene().time() < 99.9) {
        road.hold_speed(2, 1);
        ASSERT_EQ(road.scene().count_with_tag("ufo"), 0u) << "at " << road.scene().time();
    }
    ASSERT_TRUE(road.run_until(2, 0.5, [&] { return road.tagged("ufo") != nullptr; }));
    EXPECT_EQ(line.ikkai, 0);
    EXPECT_NEAR(road.tagged("ufo")->position().y, 3.28f, 0.2);
    EXPECT_NEAR(road.tagged("ufo")->position().z, 27, 1e-4);
    // 7.5 s and then 8.5 s after the arrival bracket the stay of eight seconds. With 140 and 1.5
    // more the sum is 150, the gap between two arrivals.
    road.hold_speed_for(2, 7.5);
    EXPECT_EQ(road.live_with_tag("ufo").size(), 1u);
    road.hold_speed_for(2, 1);
    EXPECT_TRUE(road.live_with_tag("ufo").empty());
    EXPECT_EQ(line.ikkai, 1);
    road.hold_speed_for(2, 140);
    EXPECT_TRUE(road.live_with_tag("ufo").empty());
    road.hold_speed_for(2, 1.5);
    EXPECT_EQ(road.live_with_tag("ufo").size(), 1u) << "150 s after the first";
}

TEST(UfoTap, BurstsItAtOnceAndAlwaysGivesAHeart) {
    RoadWorld road;
    auto& line = start_ufo(road);
    road.hold_speed_for(0, 101);
    GameObject& ufo = *road.tagged("ufo");
    const engine::Vec3 at = ufo.position();
    const int hearts = road.ledger().heart;
    road.tap(ufo);
    EXPECT_TRUE(road.live_with_tag("ufo").empty());
    EXPECT_EQ(line.ikkai, 1);
    EXPECT_EQ(road.ledger().heart, hearts + 1);
    ASSERT_EQ(road.live_with_tag("ufo_bakuha").size(), 1u);
    EXPECT_NEAR(road.live_with_tag("ufo_bakuha").front()->position().x, at.x, 0.5);
    EXPECT_EQ(road.plays("bakuha_Script.se"), 1);
    road.hold_speed_for(0, 8);
    EXPECT_TRUE(road.live_with_tag("ufo_bakuha").empty()) << "the burst clears itself";
    EXPECT_EQ(road.ledger().heart, hearts + 1);
}

// --- acorns ---------------------------------------------------------------------------------

road::donguri_Script& start_acorns(RoadWorld& road, float frame_time = 1.0f / 60.0f) {
    // The frame time is set before the scene starts. Acorns come by step count, so it decides how
    // long the gaps last: 1000 steps are 16.7 s at 60 a second and 8.3 s at 120.
    road.world.set_frame_time(frame_time);
    road::donguri_Script* made = nullptr;
    road.start([&](engine::Scene& s) {
        made = &RoadWorld::line<road::donguri_Script>(s, "DonguriObject", 6);
        made->car = indexed_list("donguri_Script.car", made->car_variation);
    });
    return *made;
}

TEST(Acorns, TheFirstComesAtTheThousandthFrameStepAndEachStaysSixteenSeconds) {
    RoadWorld road;
    auto& line = start_acorns(road);
    road.hold_speed(0, 999);
    EXPECT_EQ(road.scene().count_with_tag("donguri"), 0u);
    road.hold_speed(0, 1);
    ASSERT_EQ(road.live_with_tag("donguri").size(), 1u);
    EXPECT_GE(line.omiram, 1500);
    EXPECT_LT(line.omiram, 2000);
    road.hold_speed_for(0, 1);
    EXPECT_NEAR(road.tagged("donguri")->position().y, -2.5f, 1e-4) << "landed after its bounce";
    // 1 + 14.9 = 15.9 s on the road and still there, 16.1 s and gone: the two checks bracket the
    // sixteen seconds.
    road.hold_speed_for(0, 14.9);
    EXPECT_EQ(road.live_with_tag("donguri").size(), 1u);
    road.hold_speed_for(0, 0.2);
    EXPECT_TRUE(road.live_with_tag("donguri").empty());
}

TEST(AcornTap, RapidTapsEachSoundButOnlyTheFirstHasTheHeartChance) {
    RoadWorld road;
    start_acorns(road);
    road.hold_speed(0, 1001);
    GameObject& acorn = *road.tagged("donguri");
    const int hearts = road.ledger().heart;
    road.world.random().script({0});
    road.tap(acorn);
    // The winning 0 is scripted for the second tap too, so that an unchanged heart count shows
    // that the tap had no chance, not that it was unlucky.
    road.world.random().script({0});
    road.tap(acorn);
    EXPECT_EQ(road.plays("donguri_tap.se"), 2);
    EXPECT_EQ(road.ledger().heart, hearts + 1);
    ASSERT_EQ(road.live_with_tag("heart_get").size(), 1u);
    EXPECT_NEAR(road.live_with_tag("heart_get").front()->position().x, acorn.position().x + 0.5f,
                1e-4);
    road.hold_speed_for(0, 0.45);
    EXPECT_TRUE(road.live_with_tag("donguri").empty()) << "gone 0.4 s after the tap";
}

TEST(AcornTap, TheHeartChanceIsOneInFour) {
    // For 4 the places lie 1e-9 on either side of 0.25: just below wins, just above loses. Both
    // edges get a fresh world, since a second tap on one acorn has no heart chance.
    for (const ChanceEdge& edge : chance_edges(4)) {
        RoadWorld road;
        start_acorns(road);
        road.hold_speed(0, 1001);
        EXPECT_EQ(tap_wins_a_heart(road, *road.tagged("donguri"), edge.place), edge.wins)
            << edge.place;
    }
}

TEST(AcornTap, AtAHighStepRateTwoAcornsMeetAndATapTakesTheOneTapped) {
    RoadWorld road;
    start_acorns(road, 1.0f / 120.0f);
    road.hold_speed(0, 1000);
    // A count of 1500 steps lasts 25 s at 60 a second, longer than an acorn's sixteen, but 12.5 s
    // at 120, so two can overlap.
    ASSERT_TRUE(road.run_until(0, 20, [&] { return road.live_with_tag("donguri").size() == 2; }))
        << "at 120 steps a second the next acorn comes before the first has gone";
    // Relies on live_with_tag listing the earlier acorn first. The address comparison at the end
    // then shows that the tap took away the younger and left the older.
    GameObject& older = *road.live_with_tag("donguri")[0];
    GameObject& younger = *road.live_with_tag("donguri")[1];
    road.tap(younger);
    road.hold_speed_for(0, 0.5);
    ASSERT_EQ(road.live_with_tag("donguri").size(), 1u);
    EXPECT_EQ(road.live_with_tag("donguri").front(), &older);
}

// --- freight train --------------------------------------------------------------------------

// The freight item button as its own subsystem shows it: a component of that name with `ikkai`.
class sp_Freight_BTN final : public engine::Component {
  public:
    // The class is local to this file, so the freight code can't name its type and has to reach it
    // through this type name and the field name below. Both strings must stay as they are.
    std::string_view type_name() const override { return "sp_Freight_BTN"; }
    void visit_fields(engine::FieldVisitor& fields) override { fields.field("ikkai", ikkai); }
    std::int32_t ikkai = 1;
};

void start_freight(RoadWorld& road, float frame_time) {
    road.world.set_frame_time(frame_time);
    road.world.templates().add("test_freight", [](GameObject& root) {
        root.add_tag("freight");
        root.add_component<engine::AudioSource>();
        auto& tap = root.add_component<road::fg_tap>();
        tap.se = {"fg_gatan", "fg_tap.se"};
        const auto target = root.component_handle<road::fg_tap>();
        root.add_component<engine::Tappable>(engine::Vec2{3, 1},
                                             [target] { target.call(&road::fg_tap::onClickAct); });
    });
    road.start([](engine::Scene& s) {
        engine::GameObject& button = *s.create("sp_Freight").get();
        button.add_tag("sp_btn_FG");
        button.add_component<sp_Freight_BTN>();
        engine::Placement at;
        at.position = engine::Vec3{20, -0.8f, 31};
        s.instantiate("test_freight", at);
    });
}

class FreightTrain : public ::testing::TestWithParam<int> {};

TEST_P(FreightTrain, CrossesByFrameStepsThenFreesItsButtonAndGoes) {
    const int fps = GetParam();
    RoadWorld road;
    start_freight(road, 1.0f / static_cast<float>(fps));
    auto* button = road.scene().find_component<sp_Freight_BTN>("sp_Freight");
    road.hold_speed(0, 2);
    const float before = road.x_of("freight");
    // Ten steps of 0.2 make 2 units at 60 and at 30 a second alike; movement scaled by frame time
    // would give two different distances.
    road.hold_speed(0, 10);
    EXPECT_NEAR(road.x_of("freight") - before, -2, 1e-3) << "0.2 a frame step at any rate";
    // Counts the 2 + 10 steps already taken. The cap of 2000 ends the loop if the train fails to
    // leave.
    int frames = 12;
    while (!road.live_with_tag("freight").empty() && frames < 2000) {
        road.hold_speed(0, 1);
        ++frames;
    }
    // From x 20 to -46 at 0.2 a step is 66 / 0.2 = 330 steps: 5.5 s at 60 a second, 11 s at 30.
    EXPECT_NEAR(frames, (20 + 46) / 0.2, 3);
    EXPECT_EQ(button->ikkai, 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FreightTrain, ::testing::Values(60, 30));

TEST(FreightTap, HopsAndSoundsWithoutAHeart) {
    RoadWorld road;
    start_freight(road, 1.0f / 60.0f);
    road.hold_speed(0, 2);
    GameObject& train = *road.tagged("freight");
    const int hearts = road.ledger().heart;
    road.tap(train);
    EXPECT_NEAR(train.position().y, -0.8f + 0.3f, 1e-4);
    road.hold_speed_for(0, 0.1);
    EXPECT_NEAR(train.position().y, -0.8f, 1e-4);
    EXPECT_EQ(road.plays("fg_tap.se"), 1);
    EXPECT_EQ(road.ledger().heart, hearts);
}

// --- tram -----------------------------------------------------------------------------------

GameObject& place_tram(RoadWorld& road, float x, float y) {
    // No line is created, so the tram placed below is the one tram and no line sends another. The
    // scene has to be started before the tram can be instantiated in it.
    road.start([](engine::Scene&) {});
    engine::Placement at;
    at.position = engine::Vec3{x, y, 16.5f};
    return *road.scene().instantiate("tram", at).get();
}

TEST(TramTap, TheHopSetsTheHeightAbsolutelyAndTheTramRestsAtMinusTwoPointSixFive) {
    RoadWorld road;
    GameObject& tram = place_tram(road, 3, -2.0f);
    road.hold_speed(2.8f, 2);
    road.tap(tram);
    // -2.65 + 0.3 = -2.35. A hop relative to the starting height of -2.0 would have reached -1.7
    // and come back to -2.0.
    EXPECT_NEAR(tram.position().y, -2.35f, 1e-4);
    road.hold_speed_for(2.8f, 0.1);
    EXPECT_NEAR(tram.position().y, -2.65f, 1e-4) << "not back where it stood before";
    EXPECT_EQ(road.plays("tram_tap.se"), 1);
}

TEST(Tram, KeepsPaceBesideTheTrainBetweenTwoAndFiveAtAMiddlingSpeed) {
    RoadWorld road;
    place_tram(road, 4, -2.65f);
    for (int frame = 0; frame < 60 * 60; ++frame) {
        road.hold_speed(2.8f, 1);  // 1.8 x 2.8 = 5.04 lies between 4.5 and 5.7
        ASSERT_GT(road.x_of("tram"), 1.9f) << "frame " << frame;
        ASSERT_LT(road.x_of("tram"), 5.1f) << "frame " << frame;
    }
}

TEST(TramLine, SendsOneTramNowAndThenFromTheSideTheRoadBringsItAndTakesItAway) {
    RoadWorld road(1.0f / 30.0f);
    road::tram_Script* line = nullptr;
    road.start([&](engine::Scene& s) {
        line = &RoadWorld::line<road::tram_Script>(s, "TramObject", 0);
        line->tram = "tram";
    });
    int trams = 0;
    engine::ObjectId last;
    for (int frame = 0; frame < 30 * 60 * 10; ++frame) {
        // Five minutes standing, then five fast.
        const float speed = frame < 30 * 300 ? 0.0f : 6.0f;
        road.hold_speed(speed, 1);
        ASSERT_LE(road.live_with_tag("tram").size(), 1u);
        // A tram stays for many steps, and comparing ids counts it once. Its x is read in the step
        // it is first seen, when it should still be at its starting edge.
        if (GameObject* tram = road.tagged("tram"); tram != nullptr && tram->id() != last) {
            last = tram->id();
            ++trams;
            // With the train standing, the tram comes in at the right edge; at 6 the road's 1.8 x
            // 6 = 10.8 carries it in from the left.
            EXPECT_FLOAT_EQ(tram->position().x, speed > 0 ? -23.0f : 23.0f);
        }
    }
    EXPECT_GE(trams, 4);
}

}  // namespace
}  // namespace road_test
