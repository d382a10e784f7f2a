// The child's train: its change, pop-in, hop, first-tap heart and boost; and the back track.
#include <gtest/gtest.h>

#include <string>

#include "bar/bar_world.h"
#include "engine/log.h"
#include "hearts/heart_controller_Script.h"
#include "ride/Ushiro_Densha_Script.h"
#include "ride/densha_tap.h"

namespace bar_test {
namespace {

using engine::GameObject;

// Plays a whole ride and taps the train through the world's input, so a tap takes the same path as
// a finger on the screen. Random draws are scripted just before the action that uses them.
class TrainTap : public ::testing::Test {
  protected:
    // The steps give the ride time to put its train on the track, which train() relies on.
    void SetUp() override {
        bar.start_ride();
        bar.world.step(2);
    }
    // Looks the train up afresh on each call, because a train change replaces the object and would
    // leave a kept reference dangling.
    GameObject& train() {
        GameObject* found = bar.tagged("densha_0");
        EXPECT_NE(found, nullptr);
        return *found;
    }
    int hearts() {
        return bar.scene()
            .find_component<hearts::heart_controller_Script>("heart_controller")
            ->heart;
    }
    // Counts hops by the line logged when a hop's animation ends. A hop still in the air is not
    // counted, so callers must let time pass first.
    int hops() {
        int count = 0;
        for (const std::string& line : bar.world.log().lines()) {
            count += line.ends_with("Animation completed.") ? 1 : 0;
        }
        return count;
    }
    // The point is the train's resting place. It still hits after a boost, which moves the train
    // only from about 0.9 to 1.
    void tap_train() { bar.world.tap({0.9f, -0.8f}); }

    BarWorld bar;
};

TEST_F(TrainTap, TenTapsTenHopsAndOneHeartAtMost) {
    const int before = hearts();
    // Every draw would win, but only the first tap is judged.
    bar.world.random().script(std::vector<double>(10, 0.0));
    for (int i = 0; i < 10; ++i) {
        tap_train();
    }
    EXPECT_EQ(bar.copies_of("densha_tap.heart_get"), 1);
    EXPECT_EQ(hearts(), before + 1);
    EXPECT_EQ(train().get_component<ride::densha_tap>()->ikkai2, 1);
    EXPECT_EQ(bar.world.audio().plays("densha_tap.se"), 10);
    bar.world.step_seconds(0.5);
    EXPECT_EQ(hops(), 10);
    // The taps follow one another faster than a hop lasts, so this shows that overlapping hops do
    // not add up and leave the train too high.
    EXPECT_NEAR(train().position().y, -0.8f, 1e-4f);
}

TEST_F(TrainTap, TheFirstTapWinsOnlyOnTheDrawOfZero) {
    const int before = hearts();
    bar.world.random().script({1});  // any of 1..19 loses
    tap_train();
    // The second tap shows that a losing draw uses up the chance just as a winning one does.
    tap_train();
    EXPECT_EQ(hearts(), before);
    EXPECT_EQ(bar.copies_of("densha_tap.heart_get"), 0);
}

TEST_F(TrainTap, TheHeartAppearsAboveTheTrain) {
    bar.world.random().script({0});
    tap_train();
    const auto hearts_shown = bar.live_with_tag("heart_get");
    ASSERT_EQ(hearts_shown.size(), 1u);
    EXPECT_NEAR(hearts_shown.front()->position().x, 0.9f, 1e-4f);
    EXPECT_NEAR(hearts_shown.front()->position().z, 32.5f, 1e-4f);
}

TEST_F(TrainTap, ATrainChangeBringsAFreshChance) {
    const int before = hearts();
    bar.world.random().script({0});
    tap_train();
    const int shown = bar.controller().densha_serect;
    // Picks a train that differs from the shown one, so a single draw settles the change. The
    // remainder keeps it within 0 to 14: from 13 it gives 16 % 15 = 1.
    bar.world.random().script({static_cast<double>((shown + 3) % 15)});
    bar.controller().sl_henkou();
    bar.world.step(2);
    bar.world.random().script({0});
    tap_train();
    EXPECT_EQ(hearts(), before + 2);
    // The new copy has its own counter: it reads 1 from this tap alone, although the earlier train
    // was tapped too.
    EXPECT_EQ(train().get_component<ride::densha_tap>()->ikkai2, 1);
}

TEST_F(TrainTap, BoostEndsAtOneAndAHopThenChangesOnlyY) {
    train().get_component<ride::densha_tap>()->boost_up();
    bar.world.step_seconds(1.05);
    EXPECT_NEAR(train().position().x, 1, 1e-5f);
    tap_train();
    // Six steps catch the hop in mid-air. A hop that wrote back an x remembered from before the
    // boost would show here.
    bar.world.step(6);
    EXPECT_NEAR(train().position().x, 1, 1e-5f);
    EXPECT_GT(train().position().y, -0.8f);
    bar.world.step_seconds(0.5);
    EXPECT_NEAR(train().position().y, -0.8f, 1e-4f);
}

// The second draw stands, even on the train already shown: a fresh copy pops in again.
TEST_F(TrainTap, SecondDrawOfTheTrainChangeStands) {
    for (const bool same_again : {true, false}) {
        const int current = bar.controller().densha_serect;
        // The first pass repeats the current train and the second takes the next one, wrapping
        // from 14 to 0.
        const int second = same_again ? current : (current + 1) % 15;
        // The handle turns false once its object is gone, so it can be tested safely after the
        // change, unlike a plain pointer.
        const engine::ObjectHandle before = bar.scene().find_with_tag("densha_0");
        // A first draw equal to the current train forces a second one. If that were rejected too,
        // the same_again pass would not end on this number.
        bar.world.random().script({double(current), double(second)});
        bar.controller().sl_henkou();
        bar.world.step();
        EXPECT_FALSE(before) << "a new copy, also of the same type";
        EXPECT_EQ(bar.controller().densha_shitei, second);
        EXPECT_EQ(bar.controller().densha_serect, second);
        ASSERT_EQ(bar.live_with_tag("densha_0").size(), 1u);
        EXPECT_EQ(train().template_name(), "sl[" + std::to_string(second) + "]");
        EXPECT_FLOAT_EQ(train().local_scale().x, 0.017f) << "pops in large";
        bar.world.step_seconds(0.1);
        EXPECT_FLOAT_EQ(train().local_scale().x, 0.01562f);
        EXPECT_EQ(train().get_component<ride::densha_tap>()->ikkai2, 0);
    }
}

// The track moves 0.2 per frame, so the expected speed follows from the frame rate: 60 x 0.2 = 12
// units a second, 30 x 0.2 = 6.
struct BackTrackCase {
    float frame_time;
    float units_per_second;  // at train speed 0
};

class BackTrack : public ::testing::TestWithParam<BackTrackCase> {};

TEST_P(BackTrack, StepsPointTwoPerFrameWhateverTheFrameTime) {
    const BackTrackCase c = GetParam();
    BarWorld bar(c.frame_time);
    bar.start_bare([](engine::Scene& s, ride::GameControllerScript&) {
        engine::GameObject& holder = *s.create("Ushiro_Densha").get();
        holder.set_local_position({-23, -0.8f, 36});
        auto& script = holder.add_component<ride::Ushiro_Densha_Script>();
        // The names carry their list's name as a prefix, which is how the checks below tell the
        // two kinds of train apart.
        for (int i = 0; i < 83; ++i) {
            script.zairaisen.push_back("zairaisen[" + std::to_string(i) + "]");
        }
        for (int i = 0; i < 38; ++i) {
            script.shinkansen.push_back("shinkansen[" + std::to_string(i) + "]");
        }
    });
    bar.world.step();
    GameObject* first = bar.tagged("densha_1");
    ASSERT_NE(first, nullptr);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(first->template_name().rfind("shinkansen[", 0), 0u) << "a bullet train first";
    EXPECT_NEAR(first->position().x, -23 + 0.2f, 1e-5f) << "from the script's x, one step on";
    const float x0 = first->position().x;

    // Adding a half before the cast rounds to the nearest frame count; a quotient just below 30
    // would otherwise be cut to 29 frames.
    bar.hold_speed(0, static_cast<int>(1 / c.frame_time + 0.5f));
    EXPECT_NEAR(first->position().x - x0, c.units_per_second, 1e-3f);

    // Then commuter, bullet, commuter, each from the left edge.
    std::vector<std::string> kinds;
    // The frame limit ends the search if trains stop coming; the list is then too short and the
    // final comparison fails.
    for (int frame = 0; frame < 4000 && kinds.size() < 3; ++frame) {
        const engine::ObjectHandle running = bar.scene().find_with_tag("densha_1");
        bar.hold_speed(0, 1);
        // Only a frame that began without a train can bring a new one. Recording it on that very
        // frame is what lets x be compared with exactly -23, before it has moved.
        if (!running) {
            for (GameObject* train : bar.live_with_tag("densha_1")) {
                const std::string name = train->template_name();
                kinds.push_back(name.substr(0, name.find('[')));
                EXPECT_FLOAT_EQ(train->position().x, -23);
            }
        }
        EXPECT_LE(bar.live_with_tag("densha_1").size(), 1u);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"zairaisen", "shinkansen", "zairaisen"}));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, BackTrack,
                         ::testing::Values(BackTrackCase{1.0f / 60, 12},
                                           BackTrackCase{1.0f / 30, 6}));

TEST(BackTrackSpeed, AddsTheRideSpeedOfLayerBg00) {
    BarWorld bar;
    bar.start_bare([](engine::Scene& s, ride::GameControllerScript&) {
        engine::GameObject& holder = *s.create("Ushiro_Densha").get();
        holder.set_local_position({-23, -0.8f, 36});
        auto& script = holder.add_component<ride::Ushiro_Densha_Script>();
        script.shinkansen = {"shinkansen[0]"};
        // Matches the one name in the list, so that no draw can point past its end.
        script.shinkansen_variation = 1;
    });
    bar.world.step();
    GameObject* train = bar.tagged("densha_1");
    ASSERT_NE(train, nullptr);
    bar.hold_speed(3, 1);  // the speed is copied a frame before it is used
    const float x0 = train->position().x;
    bar.hold_speed(3, 60);
    // Sixty frames of 0.2 give 12, and one second at speed 3 adds 3 x 1.4 = 4.2, together 16.2.
    EXPECT_NEAR(train->position().x - x0, 12 + 4.2f, 2e-3f);
}

}  // namespace
}  // namespace bar_test
