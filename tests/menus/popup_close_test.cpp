// Popups on top of everything: while one is open only it takes taps, a tap beside it or its ×
// closes it, and the × closes the popup it sits on rather than the oldest popup in the scene.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "hearts/Heart_plus_Btn_Script.h"
#include "shell/game_world.h"

namespace {

using testing_support::GameWorld;

class Popups : public ::testing::Test {
  protected:
    // A first launch: the ledger greets with the login popup before the first frame.
    void SetUp() override {
        world.preferences().set_int("kidou", 1);
        world.preferences().flush();
        world.start_scene("ShellMain");
        world.step();
        ASSERT_EQ(world.copies("login_j"), 1u);
    }

    engine::Vec2 plus() { return world.centre_of("Heart_plus_Btn"); }
    // Every popup's × sits at the same place on the canvas.
    engine::Vec2 close_button() {
        const engine::ObjectHandle newest = world.scene().find_all_with_tag("popup").back();
        for (const engine::ObjectHandle& child : newest.get()->children()) {
            if (child.get()->name() == "close_btn") {
                return child.get()->position().xy();
            }
        }
        ADD_FAILURE() << "the popup has no close button";
        return {};
    }

    GameWorld world;
};

TEST_F(Popups, TheGameBehindAnOpenPopupTakesNoTaps) {
    // Taps on the card stop there.
    for (int i = 0; i < 20; ++i) {
        world.tap({-2, -1.5f});
    }
    EXPECT_EQ(world.tagged("popup"), 1u);
    // A tap beside it lets the popup go, and goes no further.
    world.tap(plus());
    EXPECT_EQ(world.tagged("popup"), 0u);
    EXPECT_EQ(world.copies("Heart_plus_0_j") + world.copies("Heart_plus_1_j"), 0u);
    // With the popup gone the "+" answers again, once per tap.
    world.tap(plus());
    EXPECT_EQ(world.tagged("popup"), 1u);
    EXPECT_EQ(world.copies("Heart_plus_0_j"), 1u);
    world.tap(close_button());
    EXPECT_EQ(world.tagged("popup"), 0u);
}

TEST_F(Popups, CloseButtonClosesThePopupItSitsOn) {
    // A second popup over the login one, as the game may open one on its own.
    world.scene().find_component<hearts::Heart_plus_Btn_Script>("Heart_plus_Btn")->onClickAct();
    world.step();
    ASSERT_EQ(world.tagged("popup"), 2u);

    world.tap(close_button());
    // Removing the oldest "popup" would have closed the login popup hidden underneath and left
    // the one the child sees.
    EXPECT_EQ(world.copies("Heart_plus_0_j"), 0u);
    EXPECT_EQ(world.copies("login_j"), 1u);

    world.tap(close_button());
    EXPECT_EQ(world.tagged("popup"), 0u);
}

}  // namespace
