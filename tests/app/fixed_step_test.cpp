// The fixed 1/60 s step under displays of any rate, and input reaching the step it happened in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/fixed_step.h"
#include "app/input_queue.h"

namespace {

using app::FixedStep;
using engine::InputEvent;

struct Display {
    double hz;
    std::vector<int> first_frames;  // steps of the first frames
};

class DisplayRates : public ::testing::TestWithParam<Display> {};

TEST_P(DisplayRates, SixtyStepsASecondWhateverTheRate) {
    const Display& display = GetParam();
    FixedStep pacer;
    pacer.set_first_frame(1.0 / display.hz);
    std::vector<int> seen;
    int total = 0;
    const int frames = static_cast<int>(display.hz * 10);
    for (int k = 1; k <= frames; ++k) {
        const int due = pacer.frame_at(k / display.hz);
        if (seen.size() < display.first_frames.size()) {
            seen.push_back(due);
        }
        total += due;
    }
    EXPECT_EQ(seen, display.first_frames);
    EXPECT_EQ(total, 600);
}

INSTANTIATE_TEST_SUITE_P(Rates, DisplayRates,
                         ::testing::Values(Display{30, {2, 2, 2}}, Display{60, {1, 1, 1}},
                                           Display{144, {0, 0, 1, 0, 1, 0, 0, 1}},
                                           Display{50, {1, 1, 1, 1, 2, 1, 1}}),
                         [](const auto& test) {
                             return "Hz" + std::to_string(static_cast<int>(test.param.hz));
                         });

TEST(FixedStep, AStallPlaysAtMostTheCapAndThenRunsOnEvenly) {
    FixedStep pacer;
    EXPECT_EQ(pacer.frame_at(0), 1);  // a window's first frame stands for one step
    EXPECT_EQ(pacer.frame_at(1.0 / 60), 1);
    EXPECT_EQ(pacer.frame_at(5.0), FixedStep::kMaxStepsPerFrame);
    EXPECT_EQ(pacer.frame_at(5.0 + 1.0 / 60), 1);
    // Back from hiding: the hidden time is not played.
    pacer.restart();
    EXPECT_EQ(pacer.frame_at(100.0), 1);
    EXPECT_EQ(pacer.frame_at(100.0 + 2.0 / 60), 2);
}

TEST(FixedStep, AClockOfWholeMillisecondsStillGivesOneStepPerFrameAtSixtyHertz) {
    FixedStep pacer;
    pacer.set_early_allowance(0.002);
    int total = 0;
    int empty_frames = 0;
    for (int k = 0; k <= 600; ++k) {
        // A 60 Hz display seen through a millisecond clock that wakes early: 16 or 17 ms apart.
        const double now = std::floor(k * 1000.0 / 60.0) / 1000.0;
        const int due = pacer.frame_at(now);
        total += due;
        empty_frames += due == 0 ? 1 : 0;
    }
    EXPECT_EQ(empty_frames, 0);
    EXPECT_EQ(total, 601);  // borrowed time is paid back: no step gained or lost
}

TEST(FixedStep, StepsEndWhereTheirShareOfRealTimeEnds) {
    FixedStep pacer;
    pacer.set_first_frame(0);
    ASSERT_EQ(pacer.frame_at(0), 0);
    // 2.5 steps of time: two are due, half a step is carried.
    ASSERT_EQ(pacer.frame_at(2.5 / 60), 2);
    EXPECT_NEAR(pacer.step_end(0), 1.0 / 60, 1e-12);
    EXPECT_NEAR(pacer.step_end(1), 2.0 / 60, 1e-12);
    EXPECT_NEAR(pacer.until_next_step(), 0.5 / 60, 1e-12);
}

TEST(InputQueue, EachEventReachesTheStepItHappenedIn) {
    app::InputQueue queue;
    queue.add({InputEvent::pointer(0.010, {1, 1}, false), InputEvent::pointer(0.020, {2, 2}, true),
               InputEvent::focus(0.040, false)});
    EXPECT_EQ(queue.take_until(1.0 / 60, false).size(), 1u);
    const auto second = queue.take_until(2.0 / 60, false);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].down);
    EXPECT_EQ(queue.take_until(2.0 / 60, true).size(), 0u);
    const auto third = queue.take_until(3.0 / 60, true);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].kind, InputEvent::Kind::focus);
    EXPECT_TRUE(queue.empty());
}

TEST(InputQueue, AQuickTapWithinOneStepIsPressedInOneStepAndReleasedInTheNext) {
    app::InputQueue queue;
    queue.add({InputEvent::pointer(0.001, {5, 5}, true), InputEvent::pointer(0.002, {5, 6}, true),
               InputEvent::pointer(0.003, {5, 6}, false)});
    const auto press = queue.take_until(1.0 / 60, false);
    ASSERT_EQ(press.size(), 2u);
    EXPECT_TRUE(press.back().down);
    const auto release = queue.take_until(2.0 / 60, true);
    ASSERT_EQ(release.size(), 1u);
    EXPECT_FALSE(release[0].down);
}

}  // namespace
