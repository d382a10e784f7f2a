/*
 * Checks when coroutine routines and timed calls of a component run, counted in frames. The
 * fixture starts an empty scene and puts one component in it; a test starts routines on that
 * component and then steps the world by hand, so nothing depends on real time. After each wait a
 * routine appends the scene's frame number to a shared list, which the tests compare with the
 * frames they expect. Tests of timed calls use a counter or a list of times instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "support/test_world.h"

namespace {

using engine::Component;
using engine::Routine;
using testing_support::TestWorld;

// Notes the frame on which each of its routines passes each of its waits.
class Waiter : public Component {
  public:
    std::string_view type_name() const override { return "Waiter"; }

    // The code after co_await runs in the frame that ends the wait, so the frame noted is the one
    // of resumption, not of the start.
    Routine wait_then_note(double seconds) {
        co_await wait(seconds);
        resumed_on.push_back(scene().frame());
    }
    Routine note_each_frame(int count) {
        for (int i = 0; i < count; ++i) {
            co_await next_frame();
            resumed_on.push_back(scene().frame());
        }
    }

    std::vector<std::uint64_t> resumed_on;
};

class RoutineTest : public ::testing::Test {
  protected:
    // The scene has to be started before an object can be created in it.
    RoutineTest() {
        world.start_empty_scene();
        waiter = &world.scene().create("w").get()->add_component<Waiter>();
    }

    TestWorld world;
    // Points into the object in the scene, so it must not be used once that object has been
    // removed.
    Waiter* waiter = nullptr;
};

TEST_F(RoutineTest, OneSecondAtSixtyFramesResumesOnTheSixtiethFrame) {
    waiter->start_routine(waiter->wait_then_note(1.0));
    world.step(59);
    EXPECT_TRUE(waiter->resumed_on.empty());
    world.step();
    EXPECT_EQ(waiter->resumed_on, (std::vector<std::uint64_t>{60}));
}

TEST_F(RoutineTest, WaitResumesAtTheFirstFrameThatReachesItAtUnevenFrameTimes) {
    world.set_frame_time(0.3f);
    waiter->start_routine(waiter->wait_then_note(1.0));
    world.step(4);  // 1.2 s: the third frame reached only 0.9 s
    EXPECT_EQ(waiter->resumed_on, (std::vector<std::uint64_t>{4}));
}

// The shared name does not make the second start replace the first. A wait of 0.5 s is 30 frames:
// started at frames 0 and 10, the copies resume at 30 and 40.
TEST_F(RoutineTest, TwoCopiesOfOneRoutineRunSideBySide) {
    waiter->start_routine(waiter->wait_then_note(0.5), "jikansa");
    world.step(10);
    waiter->start_routine(waiter->wait_then_note(0.5), "jikansa");
    world.step(60);
    EXPECT_EQ(waiter->resumed_on, (std::vector<std::uint64_t>{30, 40}));
}

// Five steps for three waits: a second resumption in one frame would repeat a number, and a
// routine running past its end would add a fourth.
TEST_F(RoutineTest, NextFrameNeverResumesTwiceInOneFrame) {
    waiter->start_routine(waiter->note_each_frame(3));
    world.step(5);
    EXPECT_EQ(waiter->resumed_on, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponent) {
    waiter->start_routine(waiter->wait_then_note(1.0));
    std::vector<std::uint64_t>* record = &waiter->resumed_on;
    waiter->object().remove();
    world.step();
    EXPECT_EQ(world.scene().object_count(), 0u);
    // 120 steps are two seconds, well past the one-second wait that was pending when the object
    // was removed.
    world.step(120);  // would crash under the sanitizers if the frame had outlived its owner
    (void)record;
}

TEST_F(RoutineTest, StoppingByNameEndsOnlyThoseCopies) {
    waiter->start_routine(waiter->wait_then_note(1.0), "stop_me");
    waiter->start_routine(waiter->wait_then_note(1.0), "keep_me");
    waiter->stop_routines("stop_me");
    world.step(60);
    // Both waits were due by frame 60, so a single note means the stopped copy never resumed.
    EXPECT_EQ(waiter->resumed_on.size(), 1u);
    EXPECT_EQ(waiter->running_routines(), 0u);
}

TEST_F(RoutineTest, RepeatingCallFirstAfterOneHundredThenEveryHundredFifty) {
    // A quarter second is exact in binary, so the summed time does not drift over the 2240 steps.
    world.set_frame_time(0.25f);
    std::vector<double> called_at;
    waiter->invoke_repeating("grant", 100, 150, [&] { called_at.push_back(world.scene().time()); });
    world.step_seconds(560);
    ASSERT_EQ(called_at.size(), 4u);
    EXPECT_NEAR(called_at[0], 100, 1e-6);
    EXPECT_NEAR(called_at[1], 250, 1e-6);
    EXPECT_NEAR(called_at[2], 400, 1e-6);
    EXPECT_NEAR(called_at[3], 550, 1e-6);
    waiter->cancel_invoke("grant");
    // The next call was due at 700 s; this runs to 760 s, so a call that survived the cancel would
    // show.
    world.step_seconds(200);
    EXPECT_EQ(called_at.size(), 4u);
}

TEST_F(RoutineTest, InvokeCallsOnceAfterTheDelay) {
    int calls = 0;
    waiter->invoke("once", 2.0f, [&] { ++calls; });
    world.step(119);
    EXPECT_EQ(calls, 0);
    // The call falls on frame 120; the steps after it show that it does not repeat.
    world.step(200);
    EXPECT_EQ(calls, 1);
}

}  // namespace
