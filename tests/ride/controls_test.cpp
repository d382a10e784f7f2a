/*
 * Plays the ride's controls in a running world and checks what they do to the train. The fixture
 * starts the ride, and its helpers tap objects, place the lever, or read the controller and the
 * mode button. Input takes effect only as the world steps, so a test sets a pointer, lever or
 * speed, steps, then reads the result. Pointer heights are in pixels and grow upwards, while lever
 * heights are in world units. The lever tests run in mode 1, which most enter by tapping the mode
 * button.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "ride/MasconBtnScript.h"
#include "ride/TapScript.h"
#include "ride/speed_con_UP_BTN.h"
#include "ride/speed_con_down_BTN.h"
#include "ride_world.h"

namespace ride_test {
namespace {

class Controls : public ::testing::Test {
  protected:
    // Each test starts without the first object tagged "eki". The last step runs one frame without
    // it, so a test begins on a settled scene in mode 0.
    void SetUp() override {
        ride.start();
        ride.world.step(2);  // the controller's set-up, then the copied panels'
        ride.scene().remove_first_with_tag("eki");
        ride.world.step();
    }

    ride::GameControllerScript& c() { return ride.controller(); }
    engine::GameObject& mode_button() { return *ride.named("mascon_btn"); }
    engine::GameObject& lever() { return *ride.named("mascon_lever"); }
    ride::MasconBtnScript& mode() { return *mode_button().get_component<ride::MasconBtnScript>(); }
    // Looks at depth alone: an object counts as hidden when its z is outside what the camera sees,
    // wherever its x and y are.
    bool on_screen(engine::GameObject& object) {
        return engine::Camera::sees_depth(object.position().z);
    }
    // Aims at the object's place, not at the object itself, so a tap on a hidden button is still
    // sent and simply has to find nothing there.
    void tap(engine::GameObject& object) { ride.world.tap(object.position().xy()); }
    void set_lever(float y) {
        engine::Vec3 p = lever().position();
        p.y = y;
        lever().set_position(p);
    }
    // A failed ASSERT leaves only this helper. The test that called it goes on to its own steps.
    void enter_master_controller() {
        tap(mode_button());
        ASSERT_EQ(c().mascon_mode, 1);
    }
    engine::Vec2 screen_of(engine::Vec2 world) {
        return ride.scene().camera().world_to_screen(world);
    }

    RideWorld ride;
};

// Entering drops the speed from 7 to 0, and leaving sets it to 2 whatever the lever did. The
// controller and the button each hold a mascon_mode, and the two must agree after both taps.
TEST_F(Controls, ModeButtonStopsTheTrainThenLeavesAtTwo) {
    ASSERT_FALSE(on_screen(*ride.tagged("mascon")));
    ASSERT_FALSE(on_screen(*ride.named("speed_Gage")));
    c().speed_densha = 7;
    tap(mode_button());
    EXPECT_EQ(c().mascon_mode, 1);
    EXPECT_EQ(mode().mascon_mode, 1);
    EXPECT_EQ(c().speed_densha, 0);
    EXPECT_EQ(ride.world.audio().plays("fuii"), 1);
    EXPECT_TRUE(on_screen(*ride.tagged("mascon")));
    EXPECT_TRUE(on_screen(*ride.named("speed_Gage")));
    EXPECT_TRUE(mode_button().get_component<engine::Animator>()->get_bool("mascon"));

    set_lever(-0.6f);  // full power meanwhile
    // Ten steps at 0.03 bring the speed to about 0.3, so the 2 read after the second tap cannot
    // have come from the lever.
    ride.world.step(10);
    tap(mode_button());
    EXPECT_EQ(c().mascon_mode, 0);
    EXPECT_EQ(mode().mascon_mode, 0);
    EXPECT_NEAR(c().speed_densha, 2, 1e-5);  // give or take the decay of the tap's frames
    EXPECT_EQ(ride.world.audio().plays("pui"), 1);
    EXPECT_FALSE(on_screen(*ride.tagged("mascon")));
    EXPECT_FALSE(on_screen(*ride.named("speed_Gage")));
    EXPECT_FALSE(mode_button().get_component<engine::Animator>()->get_bool("mascon"));
    EXPECT_TRUE(ride.world.log().contains("mascon20"));
}

// With eki_dousa at 1 the tap is refused: the mode stays 0 and the train keeps its speed, where an
// accepted tap would have set it to 0. The limit of 3.99 leaves room for a decay of 0.0001 a
// frame.
TEST_F(Controls, RefusedModeChangeShowsTheNoticeForOneSecond) {
    mode().eki_dousa = 1;
    c().speed_densha = 4;
    tap(mode_button());
    EXPECT_EQ(c().mascon_mode, 0);
    EXPECT_GT(c().speed_densha, 3.99f);
    EXPECT_EQ(ride.world.audio().plays("poon"), 1);
    ASSERT_NE(ride.tagged("error"), nullptr);
    EXPECT_TRUE(on_screen(*ride.tagged("error")));
    ride.world.step_seconds(1);
    EXPECT_EQ(ride.tagged("error"), nullptr);
}

// One lever height and the speed it is tried at. The speed belongs to the case because a power
// zone stops pushing above a certain speed.
struct Zone {
    float height;
    float before;
    float change;  // per frame step
};

class LeverZones : public Controls, public ::testing::WithParamInterface<Zone> {};

TEST_P(LeverZones, ActOncePerFrameStep) {
    const Zone& zone = GetParam();
    enter_master_controller();
    set_lever(zone.height);
    c().speed_densha = zone.before;
    // The controller's decay comes first in each frame, then the lever.
    const auto decay = [](float s) { return s > 2 ? 0.0001f : 0.000001f; };
    ride.world.step();
    const float after_one = c().speed_densha;
    EXPECT_NEAR(after_one, zone.before - decay(zone.before) + zone.change, 1e-6);
    ride.world.step();
    EXPECT_NEAR(c().speed_densha, after_one - decay(after_one) + zone.change, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Heights, LeverZones,
                         ::testing::Values(Zone{1.7f, 3, -0.02f}, Zone{1.2f, 3, -0.004f},
                                           Zone{1.5f, 3, 0}, Zone{0.9f, 3, 0}, Zone{0.8f, 1, 0},
                                           Zone{1.0f, 1, 0}, Zone{0.5f, 1, 0.005f},
                                           Zone{0.5f, 2.5f, 0}, Zone{0.2f, 1, 0},
                                           Zone{0.0f, 3, 0.01f}, Zone{0.0f, 4.5f, 0},
                                           Zone{-0.4f, 3, 0}, Zone{-0.7f, 3, 0.03f}));

// From 0.01 the speed falls to about 0.006, then 0.002, and the third step would pass zero. It
// must stop at exactly 0 and stay there for the remaining steps.
TEST_F(Controls, LeverAtBrakeBrakesUntilStanding) {
    enter_master_controller();
    set_lever(1.2f);
    c().speed_densha = 0.01f;
    ride.world.step(10);
    EXPECT_EQ(c().speed_densha, 0);
}

TEST_F(Controls, LeverAboveTheTopIsPutBackAndBrakesFromTheNextStep) {
    enter_master_controller();
    set_lever(2.3f);
    c().speed_densha = 3;
    // This step is spent putting the lever back inside its range, so the brake does not act yet.
    ride.world.step();
    EXPECT_FLOAT_EQ(lever().position().y, 1.99999f);
    EXPECT_FLOAT_EQ(c().speed_densha, 3 - 0.0001f);  // decay only
    ride.world.step();
    // Two decays and one braking step: 3 - 0.0002 - 0.02 = 2.9798.
    EXPECT_FLOAT_EQ(c().speed_densha, 3 - 0.0001f - 0.02f - 0.0001f);

    set_lever(-1.2f);
    ride.world.step();
    EXPECT_FLOAT_EQ(lever().position().y, -0.9999f);
}

TEST_F(Controls, DragRightOfPixel995MovesTheLeverByThePointerTravel) {
    enter_master_controller();
    set_lever(0.9f);
    const float height = static_cast<float>(ride.scene().camera().height_px());
    // Starts left of the column: nothing moves, but the travel is tracked.
    ride.world.runtime().set_pointer({900, 300}, true);
    // A frame must see each pointer position before the next is set, as travel is measured from
    // one frame to the next.
    ride.world.step();
    ride.world.runtime().set_pointer({990, 330}, true);
    ride.world.step();
    EXPECT_FLOAT_EQ(lever().position().y, 0.9f);
    ride.world.runtime().set_pointer({1000, 372}, true);
    ride.world.step();
    // Travel counts from the last tracked height, 330, and not from the start of the drag at 300:
    // 372 - 330 = 42 pixels. The view is 10 units high, so in a window 720 pixels high that is 10
    // * 42 / 720 = 0.58 units.
    EXPECT_NEAR(lever().position().y, 0.9f + 10 * 42 / height, 1e-5);
    ride.world.runtime().set_pointer({1000, 372}, false);
    ride.world.step();
    EXPECT_NEAR(lever().position().y, 0.9f + 10 * 42 / height, 1e-5);
}

TEST_F(Controls, DragDownLowersTheLeverToPower) {
    enter_master_controller();
    set_lever(0.9f);
    ride.world.runtime().set_pointer({1200, 500}, true);
    ride.world.step();
    ride.world.runtime().set_pointer({1200, 440}, true);
    ride.world.step();
    // A drag of -60 pixels at a height of 720 is -0.83 units and ends near 0.07. The limits 0.2
    // and -0.4 are heights where the lever does nothing, on either side of the zone that adds
    // 0.01.
    EXPECT_LT(lever().position().y, 0.2f);
    EXPECT_GT(lever().position().y, -0.4f);
}

// The drag column is a share of the window width. A fixed column at pixel 995 left every window
// at most 995 wide without a way to drive; `fixed_rule_moves` says what that rule did there.
struct DragCase {
    int width, height;
    float pointer_x;
    bool moves;
    bool fixed_rule_moves;
};

class LeverDrag : public ::testing::TestWithParam<DragCase> {};

// Sets the mode on the controller directly, without a tap. The drag of 200 pixels is far more than
// the 0.05 units needed to pass 0.95, so the check tells moved from not moved even if the lever is
// stopped at its top.
TEST_P(LeverDrag, FollowsDragsRightOfTheColumnAtEveryWidth) {
    const DragCase& drag = GetParam();
    ride_test::RideWorld ride;
    ride.start();
    ride.world.runtime().set_viewport(drag.width, drag.height);
    ride.world.step();
    ride.controller().mascon_mode = 1;
    engine::GameObject* lever = ride.named("mascon_lever");
    ASSERT_NE(lever, nullptr);
    lever->set_position({lever->position().x, 0.9f, lever->position().z});
    ride.world.runtime().set_pointer({drag.pointer_x, 100}, true);
    ride.world.step();
    ride.world.runtime().set_pointer({drag.pointer_x, 300}, true);
    ride.world.step();
    EXPECT_EQ(lever->position().y > 0.95f, drag.moves);
    // Checks the table against itself: it compares only the row's two values and reads nothing
    // from the ride.
    EXPECT_EQ(drag.pointer_x > 995, drag.fixed_rule_moves);
}

// Only the three rows marked true then false tell the two rules apart. At 1280 wide both change
// between pixel 994 and 996.
INSTANTIATE_TEST_SUITE_P(
    Windows, LeverDrag,
    ::testing::Values(DragCase{1280, 720, 994, false, false}, DragCase{1280, 720, 996, true, true},
                      DragCase{995, 700, 990, true, false}, DragCase{1024, 768, 960, true, false},
                      DragCase{960, 540, 900, true, false}, DragCase{960, 540, 700, false, false}));

// The mode is left at 0. The same kind of drag, 300 pixels at x 1200, would move the lever in mode
// 1.
TEST_F(Controls, InAutoModeDraggingDoesNothing) {
    set_lever(0.9f);
    ride.world.runtime().set_pointer({1200, 300}, true);
    ride.world.step();
    ride.world.runtime().set_pointer({1200, 600}, true);
    ride.world.step(3);
    EXPECT_FLOAT_EQ(lever().position().y, 0.9f);
}

// The count starts at 1, so two taps up make 3 and one tap down makes 2.
TEST_F(Controls, NotchButtonsStepTheCountWithSoundAndAnimation) {
    enter_master_controller();
    engine::GameObject& up = *ride.named("speed_con_UP_BTN");
    engine::GameObject& down = *ride.named("speed_con_down_BTN");
    tap(up);
    tap(up);
    EXPECT_EQ(c().speed_suisui, 3);
    EXPECT_EQ(ride.world.audio().plays("speed_con_UP_BTN.se"), 2);
    tap(down);
    EXPECT_EQ(c().speed_suisui, 2);
    EXPECT_EQ(ride.world.audio().plays("speed_con_down_BTN.se"), 1);
    EXPECT_EQ(down.get_component<engine::Animator>()->current_state(), "press");
}

// Each tap on "Faster" puts the lever one zone nearer full power, each on "Slower" one nearer
// the strong brake; the last zone holds. Seen by what the lever does to a speed of 1.
TEST_F(Controls, NotchButtonsMoveTheLeverOneZoneATap) {
    enter_master_controller();
    const struct {
        const char* button;
        float change;  // per frame step, at speed 1
    } taps[] = {
        {"speed_con_UP_BTN", 0.005f},   {"speed_con_UP_BTN", 0.01f},
        {"speed_con_UP_BTN", 0.03f},    {"speed_con_UP_BTN", 0.03f},
        {"speed_con_down_BTN", 0.01f},  {"speed_con_down_BTN", 0.005f},
        {"speed_con_down_BTN", 0},      {"speed_con_down_BTN", -0.004f},
        {"speed_con_down_BTN", -0.02f}, {"speed_con_down_BTN", -0.02f},
    };
    int step = 0;
    for (const auto& t : taps) {
        tap(*ride.named(t.button));
        // Set after the tap, since the lever already acts during the tap's own frames. At speed 1
        // every power zone still pushes, so each zone shows a change of its own.
        c().speed_densha = 1;
        ride.world.step();
        EXPECT_NEAR(c().speed_densha, 1 - 0.000001f + t.change, 1e-6)
            << "tap " << step << " on " << t.button << ", lever at " << lever().position().y;
        ++step;
    }
}

// The ride is still in mode 0, where the notch buttons are not in view, so the tap leaves the
// count at its starting 1.
TEST_F(Controls, HiddenNotchButtonsCannotBeTapped) {
    tap(*ride.named("speed_con_UP_BTN"));
    EXPECT_EQ(c().speed_suisui, 1);
}

}  // namespace
}  // namespace ride_test
