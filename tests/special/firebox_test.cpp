// The coal buttons and the firebox: what a tap adds and when, the one lump a button throws, its
// flight, and the door that opens and shuts as each piece arrives.
#include <gtest/gtest.h>

#include <vector>

#include "bar/coal_BTN.h"
#include "content/bar.h"
#include "content/firebox.h"
#include "engine/game_object.h"
#include "firebox_world.h"
#include "special/firebox_names.h"

namespace special_test {
namespace {

using engine::GameObject;

// Gives raw pointers, good only while the buttons live. A tapped button is gone about a quarter of
// a second later, so tests that outlast it keep an object handle.
std::vector<bar::coal_BTN*> coal_buttons(FireboxWorld& w) {
    return w.scene().components_of_type<bar::coal_BTN>();
}

int lumps(FireboxWorld& w) {
    return w.copies_of(special::templates::kCoalStone);
}

// Sets the ride speed and lets one frame pass, so every button has seen it.
void ride_at(FireboxWorld& w, float speed) {
    w.controller().speed_densha = speed;
    w.world.step();
}

TEST(CoalColumn, TheThreeCoalSlotsHoldCoalButtonsThatStokeByTwo) {
    FireboxWorld w(true);
    const auto coal = coal_buttons(w);
    ASSERT_EQ(coal.size(), content::kCoalSlots.size());
    for (bar::coal_BTN* button : coal) {
        const std::string& name = button->object().template_name();
        const bool in_a_coal_slot = name == "btn[9]" || name == "btn[21]" || name == "btn[33]";
        EXPECT_TRUE(in_a_coal_slot) << name;
        EXPECT_EQ(button->fire_stone_point, 2);
    }
}

TEST(CoalButton, StokesASlowTrainAtOnceButNotAboveSix) {
    FireboxWorld w(true);
    const auto coal = coal_buttons(w);
    ASSERT_GE(coal.size(), 2u);

    // 5.5 is under the limit of 6, so the tap adds 2 at once, giving 7.5 with no frame in between.
    ride_at(w, 5.5f);
    coal[0]->onClickAct();
    EXPECT_NEAR(w.controller().speed_densha, 7.5f, 1e-3f);
    EXPECT_EQ(w.controller().fire_stone_point, 2);

    // A button decides by the speed it saw at its last frame step. Without this step the second
    // one would still go by 5.5 and add 2 more.
    w.world.step();
    // Read again instead of assuming 7.5, because the step itself may have changed the speed.
    const float before = w.controller().speed_densha;
    coal[1]->onClickAct();
    EXPECT_EQ(w.controller().speed_densha, before);
    // Each button still throws its lump and sounds.
    EXPECT_EQ(lumps(w), 2);
    EXPECT_EQ(w.world.audio().plays("po"), 2);
}

TEST(CoalButton, AtExactlySixItThrowsALumpButAddsNothing) {
    FireboxWorld w(true);
    bar::coal_BTN* coal = coal_buttons(w).front();
    w.world.step();
    // What the button saw at its last frame step.
    w.controller().speed_densha = 6;
    // Set by hand, since stepping a frame could move the speed off exactly 6. The limit is strict:
    // 5.5 adds, 6 does not.
    coal->rise_speeds.read(6);
    coal->onClickAct();
    EXPECT_EQ(w.controller().speed_densha, 6);
    EXPECT_EQ(lumps(w), 1);
    EXPECT_EQ(w.world.audio().plays("po"), 1);
}

// In SP mode the ride would take coal up to 20, but the coal button keeps to its own rule: it
// feeds only a train below 6.
TEST(CoalButton, InSpModeItStillStokesOnlyBelowSix) {
    for (const auto& [speed, after] : {std::pair{5.99f, 7.99f}, std::pair{6.0f, 6.0f}}) {
        FireboxWorld w(true);
        w.set_sp_mode(true);
        bar::coal_BTN* coal = coal_buttons(w).front();
        w.world.step();
        w.controller().speed_densha = speed;
        coal->rise_speeds.read(speed);
        coal->onClickAct();
        EXPECT_NEAR(w.controller().speed_densha, after, 1e-4f) << "at " << speed;
    }
}

struct DoubleTap {
    float start;
    float after;  // the second tap adds only if the button saw less than 6 in between
};

class CoalDoubleTap : public ::testing::TestWithParam<DoubleTap> {};

TEST_P(CoalDoubleTap, TwoTapsWithinTheVanishingThrowOneLump) {
    const DoubleTap c = GetParam();
    FireboxWorld w(true);
    bar::coal_BTN* coal = coal_buttons(w).front();
    // The handle turns false once the button is destroyed, which the raw pointer could not show.
    const engine::ObjectHandle button = coal->object_handle();
    ride_at(w, c.start);
    coal->onClickAct();
    w.world.step();
    ASSERT_TRUE(button);
    coal->onClickAct();
    EXPECT_NEAR(w.controller().speed_densha, c.after, 1e-3f);
    // Both taps sound, but the lump is thrown by the first one only.
    EXPECT_EQ(lumps(w), 1);
    EXPECT_EQ(w.world.audio().plays("po"), 2);

    // The button grows and fades while it vanishes, and is gone 0.25 seconds after the second tap.
    w.world.step_seconds(0.1);
    ASSERT_TRUE(button);
    EXPECT_GT(button.get()->local_scale().x, 1.0f);
    EXPECT_LT(button.get()->alpha(), 1.0f);
    w.world.step_seconds(0.15);
    EXPECT_FALSE(button);
}

// From 3 the first tap gives 5, still under 6, so the second gives 7. From 4.5 the first gives
// 6.5, and the second adds nothing.
INSTANTIATE_TEST_SUITE_P(Speeds, CoalDoubleTap,
                         ::testing::Values(DoubleTap{3, 7}, DoubleTap{4.5f, 6.5f}));

struct Rise {
    float speed;
    float per_second;
};

class CoalRise : public ::testing::TestWithParam<Rise> {};

TEST_P(CoalRise, RisesLikeTheBar) {
    const Rise c = GetParam();
    FireboxWorld w(true);
    GameObject& coal = coal_buttons(w).front()->object();
    const float y0 = coal.position().y;
    w.hold_speed(c.speed, 1.0);
    EXPECT_NEAR(coal.position().y - y0, c.per_second, 2e-3f) << "at speed " << c.speed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, CoalRise,
                         ::testing::Values(Rise{0, 0.3f}, Rise{9.5f, 2.85f}, Rise{15, 2.7f}));

TEST(CoalButton, UntappedItLeavesAtTheTop) {
    FireboxWorld w(true);
    GameObject& coal = coal_buttons(w).front()->object();
    const engine::ObjectHandle handle = coal.handle();
    // Only the height changes. The gap left is small enough to be crossed within the 0.1 seconds
    // below, and the button then goes without lump or sound.
    coal.set_position({coal.position().x, 9.99f, coal.position().z});
    w.hold_speed(3, 0.1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(lumps(w), 0);
    EXPECT_EQ(w.world.audio().plays("po"), 0);
}

// The firebox sits on the cab and stays there as the train surges or grows.
TEST(FireBox, RidesOnTheCabOfTheTrain) {
    FireboxWorld w;
    GameObject& train = *w.scene().find_with_tag("densha_0").get();
    GameObject& box = *w.scene().find("fire_box").get();
    const engine::Vec3 offset = box.position() - train.position();
    EXPECT_GT(offset.x, 1.0f);
    EXPECT_LT(offset.z, 0.0f);
    const float size = box.local_scale().x;

    train.set_local_position(train.local_position() + engine::Vec3{-1.9f, 0, 0});
    // Twice the scale the train starts with, which the doubled offsets and box size below depend
    // on. The shift of -1.9 drops out because offsets are measured from the train.
    train.set_local_scale({0.03124f, 0.03124f, 0});
    w.world.step();
    const engine::Vec3 moved = box.position() - train.position();
    EXPECT_NEAR(moved.x, 2 * offset.x, 1e-3f);
    EXPECT_NEAR(moved.y, 2 * offset.y, 1e-3f);
    // Depth keeps its distance even though the train's z scale is now 0, so the box stays on its
    // side of the train.
    EXPECT_NEAR(moved.z, offset.z, 1e-5f);
    EXPECT_NEAR(box.local_scale().x, 2 * size, 1e-4f);
}

// One lump, second by second: thrown from the button, door open at 0.9, faded by 1.3, door
// shut at 1.4, at the firebox at 1.5, gone at 2.
TEST(CoalLump, FliesSpinningAndFadingIntoTheFireboxAsTheDoorOpensAndShuts) {
    FireboxWorld w(true);
    bar::coal_BTN* coal = coal_buttons(w).front();
    GameObject& box = *w.scene().find("fire_box").get();
    ride_at(w, 3);
    // Taken before the tap, because the lump must start where the button was.
    const engine::Vec3 from = coal->object().position();
    coal->onClickAct();

    ASSERT_EQ(w.live_with_tag("coal_stone").size(), 1u);
    const engine::ObjectHandle lump = w.live_with_tag("coal_stone").front()->handle();
    // The lump hangs on the canvas and not on its button, which vanishes long before the lump
    // lands.
    EXPECT_EQ(lump.get()->parent(), w.scene().find("Canvas"));
    EXPECT_NEAR(lump.get()->position().x, from.x, 1e-4f);
    EXPECT_NEAR(lump.get()->position().y, from.y, 1e-4f);
    EXPECT_EQ(lump.get()->local_scale().x, 0.5f);
    const float z = lump.get()->position().z;

    const double thrown = w.scene().time();
    // Steps to a time counted from the throw, not by a fixed amount, so frame rounding does not
    // add up. Calls must go forward in time: until(1.0) after until(0.85) steps about 0.15
    // seconds.
    auto until = [&](double t) { w.world.step_seconds(thrown + t - w.scene().time()); };
    until(0.85);
    EXPECT_EQ(w.door_state(), "shut");
    EXPECT_EQ(w.world.audio().plays("gachan"), 0);
    EXPECT_EQ(lump.get()->alpha(), 1.0f);
    EXPECT_NE(lump.get()->rotation(), 0.0f);
    until(1.0);
    EXPECT_EQ(w.world.audio().plays("gachan"), 1);
    // The door started to move at 0.9 and may still be swinging, so it is only required not to be
    // shut; fully open is asked for at 1.2.
    EXPECT_NE(w.door_state(), "shut");
    until(1.2);
    EXPECT_EQ(w.door_state(), "open");
    EXPECT_GT(lump.get()->alpha(), 0.0f);
    EXPECT_LT(lump.get()->alpha(), 1.0f);
    until(1.45);
    EXPECT_EQ(w.world.audio().plays("gachan"), 2);
    EXPECT_EQ(lump.get()->alpha(), 0.0f);
    until(1.65);
    EXPECT_EQ(w.door_state(), "shut");
    EXPECT_NEAR(lump.get()->position().x, box.position().x, 1e-3f);
    EXPECT_NEAR(lump.get()->position().y, box.position().y, 1e-3f);
    // The flight moves the lump in x and y only; it keeps the depth it was thrown at.
    EXPECT_EQ(lump.get()->position().z, z);
    until(1.95);
    EXPECT_TRUE(lump);
    until(2.05);
    EXPECT_FALSE(lump);
    EXPECT_EQ(w.world.audio().plays("gachan"), 2);
}

// The door is one bool: an earlier lump shuts it while a later one is still on its way.
TEST(CoalLump, EachLumpOpensAndShutsTheDoorOnItsOwnSchedule) {
    FireboxWorld w(true);
    const auto coal = coal_buttons(w);
    ride_at(w, 3);
    coal[0]->onClickAct();
    w.world.step_seconds(0.3);
    coal[1]->onClickAct();
    // Now 1.6 seconds after the first tap. The second lump opened the door at 1.2 and would shut
    // it at 1.7, but the first already shut it at 1.4.
    w.world.step_seconds(1.3);
    EXPECT_EQ(w.door_state(), "shut");
    EXPECT_EQ(w.live_with_tag("coal_stone").size(), 2u);
    w.world.step_seconds(0.5);
    // Two sounds for each lump, including the second opening at 1.2, when the door was already
    // open.
    EXPECT_EQ(w.world.audio().plays("gachan"), 4);
    EXPECT_EQ(w.door_state(), "shut");
}

}  // namespace
}  // namespace special_test
