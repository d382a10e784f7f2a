/*
 * Plays short scripts against a small test world, frame by frame, and checks which boxes are
 * clicked, where the pointer is and which callbacks fire. A test places its boxes with button(),
 * then play() parses the text, builds a player and runs some frames, and run() carries on from
 * there. The frame counter and the clock keep counting across these calls, so an expectation such
 * as "a@2" names a frame counted from the start of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script_player.h"
#include "engine/game_object.h"
#include "engine/tappable.h"
#include "support/test_world.h"

namespace {

using engine::Vec2;
using testing_support::TestWorld;

// Remembers focus changes.
class FocusProbe final : public engine::Component {
  public:
    explicit FocusProbe(std::vector<bool>& seen) : seen_(seen) {}
    std::string_view type_name() const override { return "FocusProbe"; }
    void on_focus(bool focused) override { seen_.push_back(focused); }

  private:
    std::vector<bool>& seen_;
};

class ScriptPlayerTest : public ::testing::Test {
  protected:
    // A frame lasts 0.25 s, which binary floating point holds exactly, so the clock reads exactly
    // 0.5 after two frames and "at 0.5" falls due in frame 2.
    ScriptPlayerTest() : world(0.25f), scene(world.start_empty_scene()) {}

    // A tappable box of half size 0.4 around `at` (plus an offset), recording its clicks.
    engine::GameObject& button(const std::string& name, Vec2 at, Vec2 offset = {}) {
        engine::GameObject& object = *scene.create(name).get();
        object.set_position({at.x, at.y, 0});
        auto& box = object.add_component<engine::Tappable>(Vec2{0.4f, 0.4f}, [this, name] {
            clicks.push_back(name + "@" + std::to_string(frame));
        });
        box.offset = offset;
        return object;
    }

    void play(const std::string& text, int frames) {
        app::Script script = app::parse_script(text, "t");
        ASSERT_TRUE(script.ok()) << script.error;
        player = std::make_unique<app::ScriptPlayer>(std::move(script), world.log(),
                                                     [this](bool on) { network.push_back(on); });
        run(frames);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counter and clock move first, so the player is given the time at which the frame
            // ends. It has to act before the step, so that a press and the click it causes fall in
            // the same frame.
            ++frame;
            time += world.frame_time();
            player->before_frame(time, world.runtime());
            world.step();
        }
    }
    Vec2 pointer_world() const { return scene.camera().screen_to_world(scene.pointer().position); }

    // Declared before `scene` and `player`: the first is initialised from it and the second is
    // given its log.
    TestWorld world;
    engine::Scene& scene;
    std::unique_ptr<app::ScriptPlayer> player;
    std::vector<std::string> clicks;
    std::vector<bool> network;
    int frame = 0;
    double time = 0;
};

TEST_F(ScriptPlayerTest, ActionsApplyOnTheFirstFrameThatReachesTheirTime) {
    button("a", {2, 1});
    // Frames end at 0.25, 0.5, 0.75 ...
    play("at 0.5 tap 2 1\nat 0.6 tap 2 1\n", 6);
    // The second tap falls due in frame 3 (0.75), but that frame goes to lifting the first one, so
    // its press comes in frame 4.
    EXPECT_EQ(clicks, (std::vector<std::string>{"a@2", "a@4"}));
}

TEST_F(ScriptPlayerTest, TapsAtTheSameTimeGoOneAfterAnotherThroughTheHitTest) {
    button("a", {2, 1});
    button("b", {-3, -2});
    play("at 0 tap 2 1\nat 0 tap -3 -2\nat 0 tap 7 4\n", 8);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a@1", "b@3"}));
    EXPECT_FALSE(scene.pointer().held);
}

TEST_F(ScriptPlayerTest, NamedTargetsAreTappedAtTheirBoxCentreAndOnlyOnScreen) {
    button("far", {50, 0});  // off to the right of the screen
    engine::GameObject& hidden = button("x", {1, 1});
    hidden.set_active(false);
    button("x", {3, 0}, {1, 0});  // box centre at (4, 0), not at (3, 0)
    button("tagged", {-2, 2}).add_tag("densha");
    play(
        "at 0 tap-name x\nat 0 tap-component Tappable\nat 0 tap-tag densha\n"
        "at 0 tap-name nobody\nat 0 tap-name far\n",
        10);
    // The inactive "x" and the box off the screen are passed over, so the second "x" answers both
    // the name and the component search.
    EXPECT_EQ(clicks, (std::vector<std::string>{"x@1", "x@3", "tagged@5"}));
    EXPECT_TRUE(world.log().contains("script line 4: nothing to tap for 'nobody'"));
    EXPECT_TRUE(world.log().contains("script line 5: nothing to tap for 'far'"));
}

TEST_F(ScriptPlayerTest, ADragHoldsThePointerAlongTheLineThenLetsGo) {
    play("at 0 drag -4 0 4 2 1\n", 1);
    EXPECT_TRUE(scene.pointer().pressed);
    EXPECT_NEAR(pointer_world().x, -4, 1e-3);
    run(2);  // half way through the second
    EXPECT_TRUE(scene.pointer().held);
    // The drag's second counts from the press at 0.25, so at 0.75 half of it is gone: x is -4 +
    // 0.5 * 8 = 0 and y is 0.5 * 2 = 1.
    EXPECT_NEAR(pointer_world().x, 0, 1e-3);
    EXPECT_NEAR(pointer_world().y, 1, 1e-3);
    run(2);
    // At 1.25 the pointer has reached the end but is still down; letting go takes one more frame.
    EXPECT_TRUE(scene.pointer().held);
    EXPECT_NEAR(pointer_world().x, 4, 1e-3);
    run(1);
    EXPECT_TRUE(scene.pointer().released);
    EXPECT_TRUE(player->finished());
}

TEST_F(ScriptPlayerTest, PressInPixelsHoldsUntilReleaseOrTheNextGesture) {
    button("a", {0, 0});
    play("at 0 press-px 100 50\nat 1 release\nat 2 press-px 640 360\nat 2.5 tap 0 0\n", 3);
    EXPECT_TRUE(scene.pointer().held);
    EXPECT_EQ(scene.pointer().position, (Vec2{100, 50}));
    run(1);
    EXPECT_TRUE(scene.pointer().released);
    // The press at the screen's centre hits "a" at frame 8; the tap lifts it at frame 10 and
    // presses again at frame 11.
    run(7);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a@8", "a@11"}));
}

TEST_F(ScriptPlayerTest, NetworkAndFocusLines) {
    std::vector<bool> focus;
    scene.create("probe").get()->add_component<FocusProbe>(focus);
    play("at 0 offline\nat 0.25 online\nat 0.5 focus-lost\nat 0.5 focus-gained\n", 3);
    EXPECT_EQ(network, (std::vector<bool>{false, true}));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(player->finished());
}

}  // namespace
