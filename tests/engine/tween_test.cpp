/*
 * Steps a real scene frame by frame and checks what its tween engine does to the objects in it:
 * where values stand mid-way, on which frame a tween or sequence ends, and what killing, looping
 * and pool growth leave behind. A test makes objects, starts tweens through the fixture's engine
 * reference, advances time with frames() and reads the objects back through their handles. Time
 * moves only inside those steps, so expected values follow from frame count times frame time. Many
 * end values are compared exactly, because a finished tween must sit on its target and not merely
 * near it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/tween.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::ObjectHandle;
using engine::SequenceHandle;
using engine::TweenHandle;
using engine::Vec3;

// Not exact in float, so a sum of these can land just under or over a duration such as 0.2 s;
// tests that name an exact frame depend on the engine absorbing that error.
constexpr float kFrame = 1.0f / 60;

// Runs an action during its frame step, as game code that starts tweens does.
class FrameAction : public engine::Component {
  public:
    // The component owns the callable, but whatever the callable captures by reference must still
    // be alive at the next frame step.
    explicit FrameAction(std::function<void()> action) : action_(std::move(action)) {}
    std::string_view type_name() const override { return "FrameAction"; }
    void on_frame(float) override {
        if (action_) {
            // The action leaves the member before it runs, so it fires once however many frames
            // follow. The explicit clear is needed because a moved-from std::function is in an
            // unspecified state and could still test as set.
            auto action = std::move(action_);
            action_ = nullptr;
            action();
        }
    }

  private:
    std::function<void()> action_;
};

class TweenTest : public ::testing::Test {
  protected:
    // Runs inside the initialiser of scene, so the two members whose addresses it takes must be
    // constructed by then.
    engine::Services services() {
        engine::Services s;
        s.log = &log;
        s.random = &random;
        return s;
    }

    // The position is set before a test starts its tweens, so it is the value they run from. All
    // objects share one name, which is why tests tell them apart by handle.
    ObjectHandle make(Vec3 at = {}) {
        ObjectHandle object = scene.create("thing");
        object.get()->set_position(at);
        return object;
    }

    // Passes the same time to each step, so 12 steps of 1/60 s advance 0.2 s. A count of zero or
    // less does nothing.
    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            scene.step(dt);
        }
    }

    // Dereferences without a check, so it may be called only while the object exists; tests that
    // remove an object do not read it afterwards.
    static GameObject& of(ObjectHandle object) { return *object.get(); }

    // Declaration order matters here: log and random precede scene because its initialiser takes
    // their addresses, and tweens follows scene because it refers into it. Destruction runs in
    // reverse, so log and random outlive the scene that points to them.
    engine::Log log;
    engine::Random random{7};
    engine::Scene scene{"t", services()};
    engine::TweenEngine& tweens = scene.tweens();
};

TEST_F(TweenTest, MoveLandsOnItsTargetOnTheFrameItsDurationIsReached) {
    struct Case {
        float duration;
        float frame_time;
        int frame_count;
    };
    // Durations that are whole numbers of frames, where float rounding of the summed frame
    // times decides between this frame and the next (at 50 fps the sum falls just short).
    const std::vector<Case> cases = {{0.2f, kFrame, 12},
                                     {0.35f, kFrame, 21},
                                     {1.0f, kFrame, 60},
                                     {0.2f, 1.0f / 50, 10},
                                     {0.14f, 1.0f / 50, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s at " << 1 / c.frame_time << " fps");
        const ObjectHandle object = make();
        const Vec3 target{3, -2, 1};
        TweenHandle tween;
        // Capturing loop locals by reference works because the action runs in the first step
        // below, within the same iteration. Until then tween is an empty handle.
        of(object).add_component<FrameAction>(
            [&] { tween = tweens.move(object, target, c.duration).ease(Ease::linear); });

        frames(1, c.frame_time);
        // Made during the frame step, it already has that frame's time.
        EXPECT_NEAR(of(object).position().x, 3.0f * c.frame_time / c.duration, 1e-5);
        // One step is done and one is held back, so this stops on the last frame before the end.
        frames(c.frame_count - 2, c.frame_time);
        EXPECT_LT(of(object).position().x, 3.0f);
        EXPECT_TRUE(tween.is_active());
        frames(1, c.frame_time);
        EXPECT_EQ(of(object).position(), target);
        EXPECT_FALSE(tween.is_active());
        of(object).remove();
        frames(1);
    }
}

TEST_F(TweenTest, TwoStepSequenceCompletesOnItsLastFrame) {
    const ObjectHandle train = make({2, 0, 0});
    // Zero stands for "not completed": the first step already counts as frame 1, so a real
    // completion cannot report it.
    std::uint64_t completed_on = 0;
    const SequenceHandle hop =
        tweens.sequence()
            .append(tweens.move_y(train, -0.5f, 0.2f).local().ease(Ease::out_quint))
            .append(tweens.move_y(train, -0.8f, 0.2f).local().ease(Ease::out_bounce))
            .on_complete([&] { completed_on = scene.frame(); });

    // Each step of the sequence lasts 0.2 s, or 12 frames. At frame 13 the second has used 1/12 of
    // its time, and the curve scales its distance of -0.3, counted from -0.5. Frame 23 must still
    // be unfinished, and frame 24 ends both the step and the sequence.
    frames(12);
    EXPECT_EQ(of(train).local_position().y, -0.5f);
    frames(1);
    // The second step starts from where the first ended.
    EXPECT_NEAR(of(train).local_position().y,
                -0.5f - 0.3f * engine::ease(Ease::out_bounce, 1.0f / 12), 1e-5);
    frames(10);
    EXPECT_EQ(completed_on, 0u);
    frames(1);
    EXPECT_EQ(completed_on, 24u);
    // A move along y leaves the other axes alone, so x keeps its 2.
    EXPECT_EQ(of(train).local_position(), (Vec3{2, -0.8f, 0}));
    EXPECT_FALSE(hop.is_active());
    EXPECT_EQ(tweens.active_tweens(), 0u);
    EXPECT_EQ(tweens.active_sequences(), 0u);
}

TEST_F(TweenTest, UnusedTimeCarriesIntoTheNextStep) {
    const ObjectHandle stepped = make();
    const ObjectHandle delayed = make();
    tweens.sequence()
        .append(tweens.move_x(stepped, 1, 0.25f).ease(Ease::linear))
        .append(tweens.move_x(stepped, 3, 0.25f).ease(Ease::linear));
    tweens.move_x(delayed, 1, 0.5f).ease(Ease::linear).delay(0.25f);

    // The third frame covers 0.2 to 0.3 s and crosses both boundaries at 0.25 s. If the leftover
    // 0.05 s were dropped, the objects would read 1 and 0. With it, the stepped one is at 1 + 2 *
    // 0.05 / 0.25 = 1.4 and the delayed one at 0.05 / 0.5 = 0.1.
    frames(3, 0.1f);
    // 0.05 s into the second step, and 0.05 s past the delay.
    EXPECT_NEAR(of(stepped).position().x, 1.4f, 1e-5);
    EXPECT_NEAR(of(delayed).position().x, 0.1f, 1e-5);
}

// A joined step starts together with the one appended before it, and the next append follows once
// that pair is over. Frames of 0.125 s add up without rounding: at 0.25 s move and scale are half
// done and the fade has not begun, at 0.625 s the fade has used half of its 0.25 s, and at 0.75 s
// the sequence completes.
TEST_F(TweenTest, JoinedStepsRunSideBySide) {
    const ObjectHandle object = make();
    bool done = false;
    tweens.sequence()
        .append(tweens.move_x(object, 1, 0.5f).ease(Ease::linear))
        .join(tweens.scale(object, {2, 2, 2}, 0.5f).ease(Ease::linear))
        .append(tweens.fade(object, 0, 0.25f).ease(Ease::linear))
        .on_complete([&] { done = true; });

    frames(2, 0.125f);
    EXPECT_NEAR(of(object).position().x, 0.5f, 1e-6);
    EXPECT_NEAR(of(object).local_scale().y, 1.5f, 1e-6);
    EXPECT_EQ(of(object).alpha(), 1.0f);
    frames(3, 0.125f);
    EXPECT_EQ(of(object).position().x, 1.0f);
    EXPECT_NEAR(of(object).alpha(), 0.5f, 1e-6);
    EXPECT_FALSE(done);
    frames(1, 0.125f);
    EXPECT_EQ(of(object).alpha(), 0.0f);
    EXPECT_TRUE(done);
}

// The callback sits at 0.2 s, after the interval. The inserted move runs from 0.1 to 0.3 s, past
// the interval, and so sets the end of the sequence. The joined move shares the inserted start and
// adds its own delay, so it runs from 0.15 to 0.25 s. At frame 12 (0.2 s) x is 0.1 / 0.2 and y is
// 0.05 / 0.1, both 0.5; completion comes at frame 18.
TEST_F(TweenTest, InsertedStepsIntervalsAndCallsKeepTheirPlaceOnTheTimeline) {
    const ObjectHandle object = make();
    std::vector<std::pair<std::string, std::uint64_t>> calls;
    tweens.sequence()
        .append_interval(0.2f)
        .append_callback([&] { calls.emplace_back("call", scene.frame()); })
        .insert(0.1f, tweens.move_x(object, 1, 0.2f).ease(Ease::linear))
        .join(tweens.move_y(object, 1, 0.1f).ease(Ease::linear).delay(0.05f))
        .on_complete([&] { calls.emplace_back("done", scene.frame()); });

    frames(6);
    EXPECT_NEAR(of(object).position().x, 0.0f, 1e-5);
    EXPECT_EQ(of(object).position().y, 0.0f);
    frames(6);
    EXPECT_NEAR(of(object).position().x, 0.5f, 1e-5);
    EXPECT_NEAR(of(object).position().y, 0.5f, 1e-5);
    frames(6);
    EXPECT_EQ(of(object).position().x, 1.0f);
    EXPECT_EQ(calls,
              (std::vector<std::pair<std::string, std::uint64_t>>{{"call", 12}, {"done", 18}}));
}

// One cycle is 30 frames. At frame 6 a fifth of the time is used, giving 1 - 0.8 * 0.8 = 0.36. At
// frame 36 the curve is read backwards at 0.8, giving 1 - 0.2 * 0.2 = 0.96; easing afresh from the
// top would give 0.64 instead.
TEST_F(TweenTest, EndlessYoyoGoesBackAndForth) {
    const ObjectHandle object = make();
    const TweenHandle bob = tweens.move_y(object, 1, 0.5f).loops(-1, LoopType::yoyo);

    // Out-quad there, the same curve mirrored on the way back.
    const std::vector<std::pair<int, float>> samples = {
        {6, 0.36f},  {30, 1.0f}, {36, 0.96f}, {45, 0.75f}, {60, 0.0f},
        {66, 0.36f}, {90, 1.0f}, {96, 0.96f}, {150, 1.0f}, {180, 0.0f}};
    int frame = 0;
    for (const auto& [at, y] : samples) {
        // Samples hold absolute frame numbers in rising order, so just the difference is stepped.
        frames(at - frame);
        frame = at;
        EXPECT_NEAR(of(object).position().y, y, 1e-4) << "frame " << at;
    }
    EXPECT_TRUE(bob.is_active());
}

TEST_F(TweenTest, SequenceLoopsRestartOrPlayBack) {
    const ObjectHandle restarted = make();
    const ObjectHandle yoyo = make();
    int restarted_done = 0;
    int yoyo_done = 0;
    int yoyo_calls = 0;
    // Three cycles of 0.5 s end at 1.5 s, the tenth frame of 0.15 s. A restart must put back the
    // values of all steps, including the alpha that the second step took to 0, before the first
    // step plays again.
    tweens.sequence()
        .append(tweens.move_x(restarted, 1, 0.25f).ease(Ease::linear))
        .append(tweens.fade(restarted, 0, 0.25f).ease(Ease::linear))
        .loops(3)
        .on_complete([&] { ++restarted_done; });
    // Two cycles of 0.5 s: forwards, then backwards, so the object ends where it began at 1.0 s,
    // which the seventh frame passes.
    tweens.sequence()
        .append(tweens.move_x(yoyo, 1, 0.25f).ease(Ease::linear))
        .append_callback([&] { ++yoyo_calls; })
        .append(tweens.move_y(yoyo, 1, 0.25f).ease(Ease::linear))
        .loops(2, LoopType::yoyo)
        .on_complete([&] { ++yoyo_done; });

    // Cycles end mid-frame; the rest of the frame goes into the next cycle.
    frames(4, 0.15f);
    // 0.1 s into the second cycle: back at the start, faded in again.
    EXPECT_NEAR(of(restarted).position().x, 0.4f, 1e-5);
    EXPECT_EQ(of(restarted).alpha(), 1.0f);
    // 0.1 s back from the end: the last step unwinds first.
    EXPECT_EQ(of(yoyo).position().x, 1.0f);
    EXPECT_NEAR(of(yoyo).position().y, 0.6f, 1e-5);
    frames(2, 0.15f);
    // At 0.9 s the sequence is 0.4 s into the way back. The y step took the first 0.25 s of that,
    // and x has had 0.15 of its 0.25 s, leaving 1 - 0.6 = 0.4.
    EXPECT_NEAR(of(yoyo).position().x, 0.4f, 1e-5);
    EXPECT_EQ(of(yoyo).position().y, 0.0f);
    frames(1, 0.15f);
    EXPECT_EQ(of(yoyo).position(), Vec3{});
    EXPECT_EQ(yoyo_done, 1);
    // Calls fire playing forwards only.
    EXPECT_EQ(yoyo_calls, 1);
    EXPECT_EQ(restarted_done, 0);
    frames(3, 0.15f);
    EXPECT_EQ(restarted_done, 1);
    EXPECT_EQ(of(restarted).alpha(), 0.0f);
}

// The object is moved to 5 half way through the delay. Half way through the move x is then 5 + (10
// - 5) / 2 = 7.5; a start value taken at creation would give 5 there. Delay and duration add up to
// 60 frames, so frame 59 must not complete.
TEST_F(TweenTest, DelayedTweenTakesItsStartWhenTheDelayEnds) {
    const ObjectHandle object = make();
    bool done = false;
    tweens.move_x(object, 10, 0.5f).ease(Ease::linear).delay(0.5f).on_complete([&] {
        done = true;
    });

    frames(15);
    of(object).set_position({5, 0, 0});
    frames(15);
    EXPECT_NEAR(of(object).position().x, 5.0f, 1e-4);
    frames(15);
    EXPECT_NEAR(of(object).position().x, 7.5f, 1e-4);
    frames(14);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(of(object).position().x, 10.0f);
}

// One row per kind of tween. An empty setup leaves the object as made, read reduces the state to
// one number, and middle and end are its values after 15 and 30 frames. The start function leaves
// easing to the loop, which applies linear to all rows.
struct PropertyCase {
    std::string name;
    std::function<void(GameObject&)> setup;
    std::function<TweenHandle(engine::TweenEngine&, ObjectHandle)> start;
    std::function<float(const GameObject&)> read;
    float middle;
    float end;
};

TEST_F(TweenTest, EachKindPassesItsMiddleAndEndsOnItsTarget) {
    const auto world_x = [](const GameObject& o) { return o.position().x; };
    const auto world_y = [](const GameObject& o) { return o.position().y; };
    const auto local_x = [](const GameObject& o) { return o.local_position().x; };
    const auto turn = [](const GameObject& o) { return o.local_rotation(); };
    const auto at_rotation = [](float degrees) {
        return [degrees](GameObject& o) { o.set_local_rotation(degrees); };
    };
    // The child starts at world x 11, local x 1. The scale row reads x + 10 * y, so a change to
    // the wrong axis shows: 2 + 10 = 12, then 3 + 10 = 13. An absolute turn from 350 to 10 covers
    // 20 degrees and passes 0, while relative turns and spins keep their full angle: 30 - 360 =
    // -330, and 10 + 720 = 730.
    const std::vector<PropertyCase> cases = {
        {"world move under a parent",
         {},
         [](auto& t, ObjectHandle o) {
             return t.move(o, {13, 2, 0}, 0.5f);
         },
         world_x,
         12,
         13},
        {"local move",
         {},
         [](auto& t, ObjectHandle o) { return t.move_x(o, 3, 0.5f).local(); },
         local_x,
         2,
         3},
        {"relative move",
         {},
         [](auto& t, ObjectHandle o) {
             return t.move(o, {1, -1, 0}, 0.5f).relative();
         },
         world_y,
         -0.5f,
         -1},
        {"scale one axis",
         {},
         [](auto& t, ObjectHandle o) { return t.scale_x(o, 3, 0.5f); },
         [](const GameObject& o) { return o.local_scale().x + 10 * o.local_scale().y; },
         12,
         13},
        {"fade",
         {},
         [](auto& t, ObjectHandle o) { return t.fade(o, 0.25f, 0.5f); },
         [](const GameObject& o) { return o.alpha(); },
         0.625f,
         0.25f},
        {"absolute turn, the short way", at_rotation(350),
         [](auto& t, ObjectHandle o) { return t.rotate(o, 10, 0.5f).local(); }, turn, 0, 10},
        {"relative turn", at_rotation(30),
         [](auto& t, ObjectHandle o) { return t.rotate(o, -360, 0.5f).relative().local(); }, turn,
         -150, -330},
        {"two full turns", at_rotation(10),
         [](auto& t, ObjectHandle o) { return t.spin(o, 2, 0.5f).local(); }, turn, 370, 730},
        {"a full turn backwards",
         {},
         [](auto& t, ObjectHandle o) { return t.spin(o, -1, 0.5f).local(); },
         turn,
         -180,
         -360},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectHandle parent = make({10, 0, 0});
        const ObjectHandle object = scene.create("child", parent);
        of(object).set_local_position({1, 0, 0});
        if (c.setup) {
            c.setup(of(object));
        }
        // Half the time means half the distance only on a linear curve, which is what the middle
        // values assume.
        c.start(tweens, object).ease(Ease::linear);
        frames(15);
        EXPECT_NEAR(c.read(of(object)), c.middle, 1e-4);
        frames(15);
        EXPECT_EQ(c.read(of(object)), c.end);
        of(parent).remove();
        frames(1);
    }
}

// Four ways to depend on an object: as the target, through bind() to another object, as the target
// of sequence steps, and while still waiting in a delay. Removing the object must end each of them
// without its completion call.
TEST_F(TweenTest, BoundTweensEndSilentlyWithTheirObject) {
    const ObjectHandle mover = make();
    const ObjectHandle anchor = make();
    const ObjectHandle popup = make();
    int completions = 0;
    const auto count = [&] { ++completions; };
    const TweenHandle own = tweens.move_x(popup, 5, 1).on_complete(count);
    const TweenHandle tied = tweens.move_x(mover, 5, 1).bind(anchor).on_complete(count);
    const SequenceHandle pop = tweens.sequence()
                                   .append(tweens.scale(popup, {1.1f, 1.1f, 1}, 0.1f))
                                   .append(tweens.scale(popup, {1, 1, 1}, 0.6f))
                                   .on_complete(count);
    const TweenHandle waiting = tweens.fade(popup, 0, 0.2f).delay(2).on_complete(count);

    // After 10 frames, about 0.17 s, the sequence is in its second step and the fade is still in
    // its delay, so removal catches both in those states.
    frames(10);
    of(popup).remove();
    of(anchor).remove();
    frames(1);
    // The mover outlives its anchor, so it can show that the bound tween stopped in place. The 60
    // frames that follow would otherwise have carried it to 5.
    const float stopped_at = of(mover).position().x;
    frames(60);

    EXPECT_FALSE(own.is_active());
    EXPECT_FALSE(tied.is_active());
    EXPECT_FALSE(pop.is_active());
    EXPECT_FALSE(waiting.is_active());
    EXPECT_EQ(of(mover).position().x, stopped_at);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.active_tweens(), 0u);
    EXPECT_EQ(tweens.active_sequences(), 0u);
}

// Killing happens before the first step, so position and alpha must still hold their initial
// values. A sequence whose step targets the object goes as well, which the zero sequence count
// confirms.
TEST_F(TweenTest, KillTweensOfEndsEverythingOnThatObjectOnly) {
    const ObjectHandle target = make();
    const ObjectHandle other = make();
    tweens.move_x(target, 1, 1);
    tweens.sequence().append(tweens.fade(target, 0, 1));
    const TweenHandle kept = tweens.move_x(other, 1, 1);

    tweens.kill_tweens_of(target);
    frames(30);

    EXPECT_EQ(of(target).position().x, 0.0f);
    EXPECT_EQ(of(target).alpha(), 1.0f);
    EXPECT_TRUE(kept.is_active());
    EXPECT_EQ(tweens.active_tweens(), 1u);
    EXPECT_EQ(tweens.active_sequences(), 0u);
}

// A plain kill leaves the values where they are and calls nothing; kill(true) jumps to the end and
// calls the completion.
TEST_F(TweenTest, KillEndsSilentlyOrCompletesAndStaleHandlesDoNothing) {
    const ObjectHandle object = make();
    std::vector<std::string> calls;
    const TweenHandle silent =
        tweens.move_x(object, 5, 1).on_complete([&] { calls.push_back("silent"); });
    const TweenHandle bob = tweens.move_y(object, 2, 0.5f)
                                .ease(Ease::linear)
                                .loops(-1, LoopType::yoyo)
                                .on_complete([&] { calls.push_back("bob"); });
    const SequenceHandle flight = tweens.sequence()
                                      .append(tweens.move_z(object, 4, 1))
                                      .append_callback([&] { calls.push_back("step"); })
                                      .append(tweens.scale(object, {3, 3, 3}, 1))
                                      .on_complete([&] { calls.push_back("flight"); });

    frames(40);
    silent.kill();
    // Two thirds of the way back: completing ends the cycle it is in.
    bob.kill(true);
    // The flight is still in its first step. Completing it has to run through the rest of the
    // timeline in order, so the skipped callback fires before the completion call and z and scale
    // both land on their targets.
    flight.kill(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"bob", "step", "flight"}));
    EXPECT_EQ(of(object).position().y, 0.0f);
    EXPECT_EQ(of(object).position().z, 4.0f);
    EXPECT_EQ(of(object).local_scale(), (Vec3{3, 3, 3}));

    // Freed slots go to the next tweens; the old handles must not reach them.
    const TweenHandle gone = tweens.fade(object, 0, 1);
    gone.kill();
    const TweenHandle fresh = tweens.fade(object, 0, 1);
    const SequenceHandle fresh_sequence = tweens.sequence();
    gone.kill();
    silent.kill(true);
    // Setters on a stale handle must be harmless too and still return something that can be
    // chained.
    bob.ease(Ease::out_back).delay(3).kill();
    flight.append_interval(1).kill(true);
    EXPECT_FALSE(gone.is_active());
    EXPECT_TRUE(fresh.is_active());
    EXPECT_TRUE(fresh_sequence.is_active());
    EXPECT_EQ(calls.size(), 3u);
    // Default-made handles refer to no tween at all, and killing them must do nothing.
    TweenHandle{}.kill(true);
    SequenceHandle{}.kill(true);
}

// The small capacity makes the pools grow during the walk. At frame 6 three things fall due
// together: the first tween's completion kills a neighbour that would finish in the same frame,
// and a sequence callback ends its own sequence before the next step starts.
TEST_F(TweenTest, CompletionCallsMayKillAndMakeTweensWhileAdvancing) {
    tweens.set_capacity(2, 1);
    const ObjectHandle object = make();
    std::vector<std::string> calls;
    // These handles are declared ahead of the lambdas that use them and filled in before any frame
    // runs, except made, which the first completion assigns.
    TweenHandle made;
    TweenHandle doomed;
    SequenceHandle self_ending;
    tweens.move_x(object, 1, 0.1f).on_complete([&] {
        calls.push_back("first");
        doomed.kill();
        // Enough new tweens to move the pool while it is being walked.
        for (int i = 0; i < 50; ++i) {
            tweens.fade(object, 0.5f, 1);
        }
        made = tweens.move_y(object, 1, 0.1f).ease(Ease::linear).on_complete([&] {
            calls.push_back("made");
        });
    });
    doomed = tweens.move_z(object, 1, 0.1f).on_complete([&] { calls.push_back("doomed"); });
    self_ending = tweens.sequence()
                      .append(tweens.scale(object, {2, 2, 2}, 0.1f))
                      .append_callback([&] {
                          calls.push_back("ending");
                          for (int i = 0; i < 10; ++i) {
                              tweens.sequence().append(tweens.fade(object, 0.5f, 1));
                          }
                          self_ending.kill();
                      })
                      .append(tweens.rotate(object, 90, 0.1f))
                      .on_complete([&] { calls.push_back("never"); });

    frames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "ending"}));
    EXPECT_LT(of(object).position().z, 1.0f);
    EXPECT_EQ(of(object).local_rotation(), 0.0f);
    // Made during the advance, it starts with the next frame.
    EXPECT_EQ(of(object).position().y, 0.0f);
    frames(1);
    EXPECT_NEAR(of(object).position().y, 1.0f / 6, 1e-5);
    frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "ending", "made"}));
    EXPECT_FALSE(made.is_active());
    // What remains is 50 fades from the completion call and 10 from the new sequences; at one
    // second long they are all still running after 12 frames.
    EXPECT_EQ(tweens.active_tweens(), 60u);
    EXPECT_EQ(tweens.active_sequences(), 10u);
}

// Repeated and shrinking capacity requests come first, then far more tweens than the last request
// asked for. Steps of a sequence count as tweens, so 50 moves and 10 sequences of two fades make
// 70.
TEST_F(TweenTest, RunningPastTheCapacityGrowsThePoolsAndKeepsEveryTween) {
    for (int i = 0; i < 5; ++i) {
        tweens.set_capacity(800, 200);
    }
    tweens.set_capacity(4, 1);
    int completions = 0;
    std::vector<ObjectHandle> objects;
    for (int i = 0; i < 50; ++i) {
        objects.push_back(make());
        tweens.move_x(objects.back(), static_cast<float>(i), 0.5f).on_complete([&] {
            ++completions;
        });
    }
    for (int i = 0; i < 10; ++i) {
        tweens.sequence()
            .append(tweens.fade(objects[i], 0, 0.25f))
            .append(tweens.fade(objects[i], 1, 0.25f))
            .on_complete([&] { ++completions; });
    }
    EXPECT_EQ(tweens.active_tweens(), 70u);
    EXPECT_EQ(tweens.active_sequences(), 10u);

    frames(30);
    // Steps carry no completion call of their own here, so the total is 50 moves plus 10
    // sequences. Both kinds last 0.5 s, or 30 frames.
    EXPECT_EQ(completions, 60);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(of(objects[i]).position().x, static_cast<float>(i));
    }
    EXPECT_EQ(tweens.active_tweens(), 0u);
    EXPECT_EQ(tweens.active_sequences(), 0u);
}

}  // namespace
