/*
 * Checks the random source, looping and one-shot sounds, and sprite animation through what they
 * leave behind: drawn values, counts of plays and voices, and the current picture, state and
 * placement. The random tests need no world. The others build an object in an empty scene and step
 * the world, where one step is a sixtieth of a second, so 6 steps make 0.1 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

// With 2000 draws from four values, missing one is practically impossible. An empty range such as
// 5 to 5 gives its lower bound.
TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.range(0, 4));
        EXPECT_EQ(random.range(0, 1), 0);
        EXPECT_EQ(random.range(5, 5), 5);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(RandomTest, FloatRangeIncludesBothBounds) {
    engine::Random random(7);
    // The starting values are the wrong way round so that the first draw replaces both.
    float low = 1;
    float high = 0;
    // So many draws should come within about 1/200000 of each end, some twenty times closer than
    // the 1e-4 allowed below.
    for (int i = 0; i < 200000; ++i) {
        const float v = random.range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 1e-4f);
    EXPECT_GT(high, 1 - 1e-4f);
}

TEST(RandomTest, ScriptedValuesComeOutClampedIntoTheRange) {
    engine::Random random(7);
    // Each call uses up one value in order. The upper bound is excluded for integers, so 99 in 0
    // to 20 becomes 19, and -1 becomes 0.
    random.script({3, 99, -1, 0.25});
    EXPECT_EQ(random.range(0, 20), 3);
    EXPECT_EQ(random.range(0, 20), 19);
    EXPECT_EQ(random.range(0, 20), 0);
    EXPECT_FLOAT_EQ(random.range(0.0f, 1.0f), 0.25f);
    EXPECT_FALSE(random.scripted());
}

TEST(RandomTest, ScriptedPlacesFallInTheRangeAskedForUnclamped) {
    engine::Random random(7);
    // A place is a fraction of the range: 0.5 of 10 to 30 gives 20, 0.999 * 20 = 19.98 is cut to
    // 19, and 0.25 of 2 to 6 gives 3. The two values around 1/12 fall on either side of the step
    // from 0 to 1.
    random.script_places({0, 0.5, 0.999, 1.0 / 12 - 1e-9, 1.0 / 12 + 1e-9, 0.25});
    EXPECT_EQ(random.range(0, 20), 0);
    EXPECT_EQ(random.range(10, 30), 20);
    EXPECT_EQ(random.range(0, 20), 19);
    EXPECT_EQ(random.range(0, 12), 0);
    EXPECT_EQ(random.range(0, 12), 1);
    EXPECT_FLOAT_EQ(random.range(2.0f, 6.0f), 3.0f);
    EXPECT_FALSE(random.scripted());
}

TEST(AudioSourceTest, OneShotsMixAndTheLoopEndsWithTheObject) {
    TestWorld world;
    engine::Scene& scene = world.start_empty_scene();
    // The final `true` makes the source's own clip loop, so it holds a voice until the object
    // goes.
    auto& source = scene.create("engine").get()->add_component<engine::AudioSource>(
        engine::SoundClip{"steam", "joki"}, true);

    source.play();
    source.play_one_shot({"bell", "bell"});
    source.play_one_shot({"bell", "bell"});
    EXPECT_TRUE(source.is_playing());
    EXPECT_EQ(world.audio().plays("bell"), 2);
    EXPECT_EQ(world.audio().looping_voices(), 1u);

    source.play();  // sounding already: neither restarted nor stacked
    EXPECT_EQ(world.audio().looping_voices(), 1u);
    EXPECT_EQ(world.audio().plays("joki"), 1);
    world.step(3);
    source.play();  // asked afresh, but still sounding
    EXPECT_EQ(world.audio().plays("joki"), 1);

    source.object().remove();
    // The removal waits for the end of the frame, so the voice is released only after this step.
    world.step();
    EXPECT_EQ(world.audio().looping_voices(), 0u);
    EXPECT_EQ(world.audio().plays("joki"), 1);
}

// Builds the graph both animator tests share: a looping four-picture run, a tap that bounces, and
// a held picture. Key times are fractions of the state's length, so 0.5 in the half-second tap
// means 0.25 s.
std::shared_ptr<engine::AnimationGraph> wheel_graph() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "run";
    graph->states.push_back({"run", 0.4f, true, {"w0", "w1", "w2", "w3"}, {}});
    graph->states.push_back(
        {"tap", 0.5f, false, {}, {{0, 1, 0, 0}, {0.5f, 1.5f, 1, 0}, {1, 1, 0, 0}}});
    graph->states.push_back({"fire_on", 1.25f, false, {"door_open"}, {}});
    graph->transitions.push_back({"", "tap", "tap", "", true, false});
    // This transition names neither trigger nor bool: the tap leaves for the run by itself once
    // its time is over.
    graph->transitions.push_back({"tap", "run", "", "", true, true});
    graph->transitions.push_back({"run", "fire_on", "", "fire", true, false});
    return graph;
}

TEST(AnimatorTest, PlaybackSpeedDrivesFramesAndZeroStopsThem) {
    TestWorld world;
    engine::Scene& scene = world.start_empty_scene();
    engine::GameObject& wheel = *scene.create("wheel").get();
    auto& sprite = wheel.add_component<engine::SpriteRenderer>("w0");
    auto& animator = wheel.add_component<engine::Animator>(wheel_graph());

    // Four pictures over 0.4 s give each 0.1 s.
    world.step(6);  // 0.1 s: second frame of four over 0.4 s
    EXPECT_EQ(sprite.sprite, "w1");
    // Speed 0 holds the position without resetting it, so the later doubling goes on from 0.1 s.
    animator.speed = 0;
    world.step(60);
    EXPECT_EQ(sprite.sprite, "w1");
    animator.speed = 2;
    world.step(6);  // 0.2 s more at double speed: 0.3 s in, the fourth frame
    EXPECT_EQ(sprite.sprite, "w3");
}

TEST(AnimatorTest, TriggerBouncesAndReturnsAndBoolsSwitchState) {
    TestWorld world;
    engine::Scene& scene = world.start_empty_scene();
    engine::GameObject& car = *scene.create("car").get();
    // Starting away from zero shows that the bounce is added to the object's own position: the
    // peak is -2 + 1 = -1, and the end is -2 again.
    car.set_local_position({0, -2, 0});
    car.add_component<engine::SpriteRenderer>("w0");
    auto& animator = car.add_component<engine::Animator>(wheel_graph());

    animator.set_trigger("tap");
    // The trigger changes the state at once, before any step.
    EXPECT_EQ(animator.current_state(), "tap");
    EXPECT_FLOAT_EQ(animator.current_state_length(), 0.5f);
    world.step(15);  // halfway through the bounce: highest and biggest
    EXPECT_NEAR(car.local_position().y, -1, 0.05);
    EXPECT_NEAR(car.local_scale().x, 1.5, 0.05);
    // 35 steps in all make about 0.58 s, past the tap's 0.5 s, so the return to the run has
    // happened.
    world.step(20);
    EXPECT_EQ(animator.current_state(), "run");
    EXPECT_NEAR(car.local_position().y, -2, 1e-4);
    EXPECT_NEAR(car.local_scale().x, 1, 1e-4);

    animator.set_bool("fire", true);
    world.step();
    EXPECT_EQ(animator.current_state(), "fire_on");
    EXPECT_FLOAT_EQ(animator.current_state_length(), 1.25f);
}

}  // namespace
