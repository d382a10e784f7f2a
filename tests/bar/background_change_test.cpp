// Tunnels and the background change: the button's draws, the sweep and the transition flag.
#include <gtest/gtest.h>

#include "bar/BgCange_BTN.h"
#include "bar/BgCange_BTN_fixed_set.h"
#include "bar/bar_world.h"
#include "engine/sprite.h"
#include "ride/BgCangeScript.h"
#include "ride/scenery_layers.h"

namespace bar_test {
namespace {

using engine::GameObject;

// Each test starts on a ride already running with its button column in place. Tests that must set
// something before the ride starts build their own BarWorld instead.
class Transition : public ::testing::Test {
  protected:
    void SetUp() override {
        bar.start_ride();
        // Two frames: the column is laid out in the first and its buttons start in the second, so
        // a tap before that would come too early.
        bar.world.step(2);
    }
    // `which` counts from 0 in the order the scene returns the buttons and must stay below their
    // number. A test that needs a second working tap asks for button 1, because a used button no
    // longer answers.
    bar::BgCange_BTN& bg_button(int which = 0) {
        auto all = bar.scene().components_of_type<bar::BgCange_BTN>();
        EXPECT_GT(all.size(), static_cast<std::size_t>(which));
        return *all[static_cast<std::size_t>(which)];
    }
    // The set the far layer's first piece was copied from.
    std::string far_piece() {
        // With no tagged piece the name is empty, so a comparison with a set's name fails cleanly
        // instead of reading through null.
        GameObject* piece = bar.tagged("bg05_1");
        return piece != nullptr ? piece->template_name() : std::string{};
    }
    // Null until a tap has sent a sweep and again once it has left, so tests assert on it before
    // reading its position.
    GameObject* sweep() { return bar.tagged("bgchange"); }

    BarWorld bar;
};

TEST_F(Transition, TunnelStandsWithTheTrainAndKeepsTheFlag) {
    bar.controller().tunnel_set = 1;
    GameObject& tunnel = bar.place("tunnel_BTN.bg_kirikae[0]");
    const float x0 = tunnel.position().x;
    bar.hold_speed(0, 300);
    EXPECT_FLOAT_EQ(tunnel.position().x, x0);
    EXPECT_EQ(bar.controller().tunnel_set, 1);

    // Sixty frames are one second, so speed 3 moves the tunnel 4.8 units a second, or 0.08 a
    // frame. The other tests count on this step.
    bar.hold_speed(3, 60);
    EXPECT_NEAR(tunnel.position().x - x0, 4.8f, 1e-2f);
}

TEST_F(Transition, TunnelClearsTheFlagPastFifteenAndLeavesPastTwenty) {
    bar.controller().tunnel_set = 1;
    GameObject& tunnel = bar.place("tunnel_BTN.bg_kirikae[3]");
    // The handle turns false when the tunnel is removed, so the loop below can check it before
    // reading the position.
    const engine::ObjectHandle handle = tunnel.handle();
    // One frame from 14.9 gives about 14.98, still short of 15, so the flag must hold; the next
    // frame gives about 15.06 and clears it.
    tunnel.set_position({14.9f, tunnel.position().y, tunnel.position().z});
    bar.hold_speed(3, 1);
    EXPECT_EQ(bar.controller().tunnel_set, 1);
    while (tunnel.position().x <= 15) {
        bar.hold_speed(3, 1);
    }
    EXPECT_EQ(bar.controller().tunnel_set, 0);
    bar.controller().tunnel_set = 1;  // a sweep's flag is cleared too, on every frame step
    bar.hold_speed(3, 1);
    EXPECT_EQ(bar.controller().tunnel_set, 0);
    while (handle && handle.get()->position().x <= 20) {
        bar.hold_speed(3, 1);
    }
    // The loop can end with the tunnel just past 20 but still alive; one more frame lets it go.
    bar.hold_speed(3, 1);
    EXPECT_FALSE(handle);
}

TEST_F(Transition, BackgroundTapWritesTheSetAndSendsTheSweep) {
    bar.controller().bg_kirikae = 2;
    GameObject* train = bar.tagged("densha_0");
    // A scale other than the normal 0.01562, so that the check below proves the tap restored it.
    train->set_local_scale({0.025f, 0.025f, 0});
    // A draw of 5 differs from the current set 2, so it is taken at once. Only a draw equal to the
    // current set is followed by a second.
    bar.world.random().script({5});
    bg_button().onClickAct();
    EXPECT_EQ(bar.controller().bg_kirikae, 5);
    EXPECT_EQ(bar.controller().tunnel_set, 1);
    EXPECT_EQ(bg_button().btn_on, 1);
    EXPECT_EQ(bg_button().bg_serect, 2);
    EXPECT_EQ(bar.world.audio().plays("horn"), 1);
    EXPECT_FLOAT_EQ(train->local_scale().x, 0.01562f);
    ASSERT_NE(sweep(), nullptr);
    const engine::Vec3 at = sweep()->position();
    EXPECT_FLOAT_EQ(at.x, -30);
    EXPECT_FLOAT_EQ(at.y, -1.68f);
    EXPECT_FLOAT_EQ(at.z, 29);
    // The landscape waits for the sweep.
    bar.hold_speed(3, 10);
    // The ride began in set 0, and writing 2 to the controller rebuilt nothing. Ten frames bring
    // the sweep only from -30 to about -29.2, far from the middle.
    EXPECT_EQ(far_piece(), "bg_5_1_kirikae[0]");
}

// Two equal draws in a row (1 in 64) keep the set; the sweep still rebuilds it.
TEST_F(Transition, TwoEqualDrawsKeepTheSetAndStillRebuild) {
    bar.controller().bg_kirikae = 4;
    // Puts set 4 really on show first, so the rebuild later replaces like with like.
    bar.controller().Bg_henkou2();
    bar.world.step();
    // The name is the same before and after the rebuild, so only the death of this piece proves
    // that one took place.
    const engine::ObjectHandle old_piece = bar.scene().find_with_tag("bg05_1");
    bar.world.random().script({4, 4});
    bg_button().onClickAct();
    EXPECT_EQ(bar.controller().bg_kirikae, 4);
    ASSERT_NE(sweep(), nullptr);
    // One frame carries the sweep from -0.01 to about 0.07, past the middle where it rebuilds,
    // without the long ride from -30.
    sweep()->set_position({-0.01f, -1.68f, 29});
    bar.hold_speed(3, 2);
    EXPECT_FALSE(old_piece);
    EXPECT_EQ(far_piece(), "bg_5_1_kirikae[4]");
    EXPECT_EQ(sweep()->get_component<ride::BgCangeScript>()->jikkou, 1);
}

TEST_F(Transition, ASweepWaitsWhileTheTrainStandsAtAStation) {
    bar.world.random().script({6});
    bg_button().onClickAct();
    ASSERT_NE(sweep(), nullptr);
    bar.hold_speed(0, 600);
    EXPECT_FLOAT_EQ(sweep()->position().x, -30);
    EXPECT_EQ(far_piece(), "bg_5_1_kirikae[0]");
    EXPECT_EQ(bar.controller().tunnel_set, 1);

    const engine::ObjectHandle moving = bar.scene().find_with_tag("bgchange");
    while (far_piece() != "bg_5_1_kirikae[6]") {
        // Ends the test if the sweep leaves without rebuilding; otherwise the loop would never
        // finish.
        ASSERT_TRUE(moving);
        bar.hold_speed(3, 1);
    }
    EXPECT_GE(moving.get()->position().x, 0);
    EXPECT_LT(moving.get()->position().x, 2 * 4.8f / 60 + 1e-4f) << "two frames' travel";
    // The rebuild does not end the transition: the flag stays up until the sweep is past 25,
    // whereas a tunnel drops it past 15.
    EXPECT_EQ(bar.controller().tunnel_set, 1);

    while (moving.get()->position().x <= 25) {
        bar.hold_speed(3, 1);
    }
    EXPECT_EQ(bar.controller().tunnel_set, 0);
    while (moving) {
        bar.hold_speed(3, 1);
    }
    EXPECT_EQ(bar.live_with_tag("bgchange").size(), 0u);
    EXPECT_EQ(bar.live_with_tag("bg05_1").size(), 1u);
}

// The second tap overwrites the set before the first sweep arrives: both rebuild in it.
TEST_F(Transition, TwoBackgroundTapsInARowBothRebuildInTheSecondSet) {
    bar.world.random().script({3, 6});
    bg_button(0).onClickAct();
    // The gap of 20 frames keeps the two sweeps apart, so their rebuilds can be counted one by
    // one.
    bar.hold_speed(4, 20);
    bg_button(1).onClickAct();
    ASSERT_EQ(bar.live_with_tag("bgchange").size(), 2u);
    EXPECT_EQ(bar.controller().bg_kirikae, 6);

    int rebuilds = 0;
    engine::ObjectHandle piece = bar.scene().find_with_tag("bg05_1");
    // The limit of 1200 frames, 20 seconds, makes a sweep that never leaves fail the count instead
    // of hanging the test.
    for (int frame = 0; frame < 1200 && !bar.live_with_tag("bgchange").empty(); ++frame) {
        bar.hold_speed(4, 1);
        // A dead handle means the piece was replaced. Taking a new handle each time lets the next
        // rebuild show too.
        if (!piece) {
            ++rebuilds;
            EXPECT_EQ(far_piece(), "bg_5_1_kirikae[6]");
            piece = bar.scene().find_with_tag("bg05_1");
        }
    }
    EXPECT_EQ(rebuilds, 2);
}

// Tapped while the train stands, two sweeps wait side by side and reach the middle together.
TEST_F(Transition, SweepsArrivingTogetherLeaveOnePiecePerTag) {
    bar.world.random().script({3, 6});
    bg_button(0).onClickAct();
    bg_button(1).onClickAct();
    // Standing still holds both sweeps at their starting point, so they cross the middle in the
    // same frame.
    bar.hold_speed(0, 30);
    for (int frame = 0; frame < 900 && !bar.live_with_tag("bgchange").empty(); ++frame) {
        bar.hold_speed(4, 1);
        for (const char* tag : {"bg05_1", "bg05_2", "bg00_1", "fb02_2", "sora"}) {
            // Checked after every frame, so even a brief overlap (count 2) or gap (count 0) is
            // caught.
            ASSERT_EQ(bar.live_with_tag(tag).size(), 1u) << tag << " at frame " << frame;
        }
    }
    EXPECT_EQ(far_piece(), "bg_5_1_kirikae[6]");
}

// The tap names the pictures the sweep will show, so a painter can read them while it travels;
// a set already on show names nothing.
TEST_F(Transition, ABackgroundTapNamesThePicturesTheRebuildShows) {
    // Drops names left from the start of the ride, so the list holds only what this tap adds.
    bar.scene().forget_pictures_soon();
    bar.world.random().script({6});
    bg_button().onClickAct();
    const std::vector<engine::SoonShown> named = bar.scene().pictures_soon();
    EXPECT_FALSE(named.empty());
    while (far_piece() != "bg_5_1_kirikae[6]") {
        bar.hold_speed(4, 1);
    }
    std::vector<std::string> tags{std::string(ride::kSkyTag)};
    for (const ride::SceneryLayer& layer : ride::kSceneryLayers) {
        tags.emplace_back(layer.tag_1);
        tags.emplace_back(layer.tag_2);
    }
    for (const std::string& tag : tags) {
        const engine::GameObject& piece = *bar.tagged(tag);
        const auto* picture = piece.get_component<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr) << tag;
        // Looks up by picture, since the named entries carry no tag to match against.
        const auto found = std::ranges::find(named, picture->sprite, &engine::SoonShown::picture);
        ASSERT_NE(found, named.end())
            << tag << " shows " << picture->sprite << ", which the tap did not name";
        EXPECT_FLOAT_EQ(found->scale.x, piece.world_scale().x) << tag;
        EXPECT_FLOAT_EQ(found->scale.y, piece.world_scale().y) << tag;
        // Its height and depth, which say which rows of it will show; it slides sideways.
        ASSERT_TRUE(found->position) << tag;
        EXPECT_FLOAT_EQ(found->position->y, piece.position().y) << tag;
        EXPECT_FLOAT_EQ(found->position->z, piece.position().z) << tag;
    }

    bar.scene().forget_pictures_soon();
    // Both draws equal the set on show, so the set stays at 6. Button 1 is tapped because button 0
    // is already used.
    bar.world.random().script({6, 6});
    bg_button(1).onClickAct();
    EXPECT_TRUE(bar.scene().pictures_soon().empty()) << "set 6 is on show";
}

TEST_F(Transition, UsedBackgroundButtonLeavesTheFlagAlone) {
    bar.world.random().script({1});
    bg_button().onClickAct();
    // Lowered by hand, so a second write of 1 would be visible.
    bar.controller().tunnel_set = 0;
    const int set = bar.controller().bg_kirikae;
    // Set 1 is current, so if the used button drew at all, the 7 would show up in the set.
    bar.world.random().script({7, 7});
    bg_button().onClickAct();
    EXPECT_EQ(bar.controller().tunnel_set, 0);
    EXPECT_EQ(bar.controller().bg_kirikae, set);
    EXPECT_EQ(bar.live_with_tag("bgchange").size(), 1u);
}

TEST(BackgroundTestButton, ForcesTheSetGivenBySwitches) {
    BarWorld bar;
    // The switches must be set before the ride starts, as the button is there only with them;
    // hence no shared fixture, whose ride is already running.
    bar.world.overrides().set("BgCange_BTN_test", "ForceTest", "true");
    bar.world.overrides().set("BgCange_BTN_test", "bg_shitei", "3");
    bar.start_ride();
    bar.world.step(2);
    auto tests = bar.scene().components_of_type<bar::BgCange_BTN_test>();
    ASSERT_EQ(tests.size(), 1u);
    bar::BgCange_BTN_test& button = *tests.front();
    const float y0 = button.object().position().y;
    bar.world.tap(button.object().position().xy());
    EXPECT_EQ(bar.controller().bg_kirikae, 3);
    // Unlike the ordinary button, this one sends a sweep without raising the flag.
    EXPECT_EQ(bar.controller().tunnel_set, 0);
    EXPECT_EQ(bar.live_with_tag("bgchange").size(), 1u);
    // A used test button still answers, and it stays where it is.
    bar.world.tap(button.object().position().xy());
    EXPECT_EQ(bar.world.audio().plays("horn"), 2);
    EXPECT_EQ(bar.live_with_tag("bgchange").size(), 2u);
    EXPECT_FLOAT_EQ(button.object().position().y, y0);
}

TEST(BackgroundTestButton, AbsentWithoutItsSwitches) {
    BarWorld bar;
    bar.start_ride();
    bar.world.step();
    EXPECT_TRUE(bar.scene().components_of_type<bar::BgCange_BTN_test>().empty());
}

}  // namespace
}  // namespace bar_test
