// The additive mini-game: floating tokens, caught or missed; the thrown pieces of the three
// grades and what they bring as the door shuts; the chain of additive buttons while SP mode
// lasts, and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/firebox.h"
#include "engine/game_object.h"
#include "engine/tappable.h"
#include "firebox_world.h"
#include "special/firebox_names.h"
#include "special/tenkazai_Script.h"

namespace special_test {
namespace {

using engine::GameObject;

constexpr const char* kButton = "SP_item_BTN";

struct Screen {
    int width;
    int height;
    bool sp_mode;
};

class TokenLeftAlone : public ::testing::TestWithParam<Screen> {};

// It leaves a little past the right edge of the screen it is on (the edge at half the screen's
// width in world units, the height being 10), so the next button never waits on a token that
// is long out of sight.
TEST_P(TokenLeftAlone, LeavesOnceItHasDriftedOffTheScreenSpinningAndBobbing) {
    const Screen screen = GetParam();
    FireboxWorld w;
    w.world.runtime().set_viewport(screen.width, screen.height);
    w.set_sp_mode(screen.sp_mode);
    const engine::ObjectHandle token = w.place_token(0, 0).handle();
    const double placed = w.scene().time();
    float low = 100, high = -100;
    bool turned = false;
    while (token && w.scene().time() - placed < 25) {
        low = std::min(low, token.get()->position().y);
        high = std::max(high, token.get()->position().y);
        turned = turned || token.get()->rotation() != 0;
        w.world.step();
    }
    ASSERT_FALSE(token);
    const double edge = 5.0 * screen.width / screen.height;
    EXPECT_NEAR(w.scene().time() - placed, edge + 1, 0.1) << "at 1 unit a second from x 0";
    EXPECT_NEAR(low, 1.6f, 0.02f);
    EXPECT_NEAR(high, 2.6f, 0.02f);
    EXPECT_TRUE(turned);

    w.world.step_seconds(0.9);
    EXPECT_EQ(w.copies_of(kButton), 0);
    w.world.step_seconds(0.2);
    EXPECT_EQ(w.copies_of(kButton), screen.sp_mode ? 1 : 0);
    EXPECT_EQ(w.copies_of(special::templates::additive_piece(0)), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, TokenLeftAlone,
                         ::testing::Values(Screen{1024, 768, true}, Screen{1280, 720, true},
                                           Screen{2520, 1080, true}, Screen{1280, 720, false}));

TEST(Token, ATapThrowsItsGradesPieceOnceAndTheNextButtonComesASecondLater) {
    FireboxWorld w;
    w.set_sp_mode(true);
    const engine::ObjectHandle token = w.place_token(1, -2).handle();
    w.world.step();
    const engine::Vec3 at = token.get()->position();
    w.world.tap(at.xy());
    EXPECT_FALSE(token);
    ASSERT_EQ(w.copies_of(special::templates::additive_piece(1)), 1);
    const GameObject* piece = w.live_with_tag("tenkazai_piece").front();
    EXPECT_EQ(piece->parent(), w.scene().find("Canvas"));
    EXPECT_EQ(piece->local_scale().x, 0.5f);
    EXPECT_EQ(w.world.audio().plays("po"), 1);

    w.world.step_seconds(0.9);
    EXPECT_EQ(w.copies_of(kButton), 0);
    w.world.step_seconds(0.2);
    EXPECT_EQ(w.copies_of(kButton), 1);
}

TEST(Token, ASecondTapInItsLastFrameOnlySounds) {
    FireboxWorld w;
    w.set_sp_mode(true);
    GameObject& token = w.place_token(2, -2);
    w.world.step();
    auto* script = token.get_component<special::tenkazai_Script>();
    script->OnUserClick_tennkazai_3();
    script->OnUserClick_tennkazai_3();
    EXPECT_EQ(w.world.audio().plays("po"), 2);
    EXPECT_EQ(w.copies_of(special::templates::additive_piece(2)), 1);
    w.world.step_seconds(1.1);
    EXPECT_EQ(w.copies_of(kButton), 1);
}

// Caught in the very frame it would have floated off: one additive, one next button.
TEST(Token, CaughtAsItLeavesCountsOnce) {
    FireboxWorld w;
    const float gone = w.scene().camera().half_width() + 1;
    w.set_sp_mode(true);
    GameObject& token = w.place_token(0, gone - 0.01f);
    w.world.step();
    token.set_local_position({gone + 0.5f, 1.6f, -1.5f});
    token.get_component<special::tenkazai_Script>()->OnUserClick_tennkazai_1();
    w.world.step_seconds(1.2);
    EXPECT_EQ(w.copies_of(kButton), 1);
    EXPECT_EQ(w.copies_of(special::templates::additive_piece(0)), 1);
}

struct Landing {
    int grade_index;
    bool sp_mode;
    float speed;  // held until just before the door shuts
    float after;
    int gauge_after;
};

class PieceLanding : public ::testing::TestWithParam<Landing> {};

TEST_P(PieceLanding, AsTheDoorShutsItBangsSurgesAndAddsUnderTheCap) {
    const Landing c = GetParam();
    FireboxWorld w;
    w.set_sp_mode(c.sp_mode);
    GameObject& train = *w.scene().find_with_tag("densha_0").get();
    const float train_x = train.local_position().x;
    w.throw_piece(c.grade_index);
    w.hold_speed(c.speed, 1.35);
    EXPECT_EQ(w.world.audio().plays("bom"), 0);
    w.world.step_seconds(0.1);

    EXPECT_NEAR(w.controller().speed_densha, c.after, 2e-3f);
    const int flags[] = {w.controller().spTenkazai1, w.controller().spTenkazai2,
                         w.controller().spTenkazai3};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(flags[g], g == c.grade_index ? 1 : 0) << "grade " << g + 1;
    }
    EXPECT_EQ(w.controller().FireGauge_flag, c.gauge_after);
    EXPECT_EQ(w.world.audio().plays("bom"), 1);
    EXPECT_EQ(w.live_with_tag("spark").size(), 1u);
    EXPECT_NE(train.local_position().x, train_x);
}

// SP mode shows the grade's gauge only below its limit (12, 18, 21), even when the point was
// discarded; a normal ride at 5 is in the band of gauge 4 all along, and above 6 in none.
INSTANTIATE_TEST_SUITE_P(Grades, PieceLanding,
                         ::testing::Values(Landing{2, true, 20, 25, 0},
                                           Landing{2, true, 20.5f, 20.5f, 7},
                                           Landing{0, true, 5, 8, 5}, Landing{1, true, 10, 14, 6},
                                           Landing{0, false, 5, 8, 4},
                                           Landing{0, false, 6.5f, 6.5f, 0}));

TEST(PieceLanding, AtTwentyAndAHalfInSpModeThePointIsDiscarded) {
    FireboxWorld w;
    w.set_sp_mode(true);
    w.throw_piece(2);
    w.hold_speed(20.5f, 1.35);
    w.world.step_seconds(0.1);
    EXPECT_EQ(w.controller().fire_stone_point, 0);
}

// The countdown ends SP mode while the piece is in the air: it counts as coal would.
TEST(PieceLanding, AfterSpModeHasEndedItCountsUnderTheNormalCap) {
    for (const float held : {0.0f, 7.0f}) {
        FireboxWorld w;
        w.set_sp_mode(true);
        w.controller().speed_densha = 12;
        w.throw_piece(0);
        w.world.step_seconds(0.7);
        w.controller().Sp_tenkazai_end();
        if (held > 0) {
            w.hold_speed(held, 0.65);
        } else {
            w.world.step_seconds(0.65);
        }
        w.world.step_seconds(0.1);
        // The end of SP mode set the speed to 5, which the piece then raises by 3.
        EXPECT_NEAR(w.controller().speed_densha, held > 0 ? held : 8, 0.02f) << held;
        EXPECT_EQ(w.controller().sp_on, 0);
    }
}

// Caught half a second before the countdown ends: the piece still lands, under the normal cap,
// but no button follows after the end, since the button would outlive its period.
TEST(AdditiveChain, ATokenCaughtJustBeforeTheEndBringsNoButtonAfterIt) {
    FireboxWorld w;
    w.set_sp_mode(true);
    w.controller().speed_densha = 9;
    GameObject& token = w.place_token(0, -2);
    w.world.step();
    token.get_component<special::tenkazai_Script>()->OnUserClick_tennkazai_1();
    w.world.step_seconds(0.5);
    w.controller().Sp_tenkazai_end();
    EXPECT_EQ(w.ledger().sp_BTN_on, 0);
    EXPECT_EQ(w.controller().FireGauge_flag, 4);

    w.world.step_seconds(0.6);
    EXPECT_EQ(w.copies_of(kButton), 0);
    w.world.step_seconds(0.4);
    EXPECT_NEAR(w.controller().speed_densha, 8, 0.02f);
    w.world.step_seconds(2);
    EXPECT_EQ(w.copies_of(kButton), 0);
    EXPECT_TRUE(w.live_with_tag("tenkazai").empty());
}

// While SP mode lasts every additive, caught or missed, brings exactly one next button, and each
// caught one adds its grade's 3, 4 or 5.
TEST(AdditiveChain, InSpModeOneButtonFollowsEachAdditive) {
    FireboxWorld w;
    w.set_sp_mode(true);
    w.controller().speed_densha = 6;
    w.place_token(0, -2);
    w.world.step();
    float gained = 0;
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(w.live_with_tag("tenkazai").size(), 1u) << round;
        GameObject* token = w.live_with_tag("tenkazai").front();
        for (int g = 0; g < special::kAdditiveGrades; ++g) {
            if (token->template_name() == special::templates::additive_token(g)) {
                gained += static_cast<float>(g + 3);
            }
        }
        token->get_component<special::tenkazai_Script>()->OnUserClick_tennkazai_1();
        w.world.step_seconds(1.1);
        ASSERT_EQ(w.copies_of(kButton), 1) << round;
        w.use_additive_button();
        w.world.step();
        EXPECT_EQ(w.copies_of(kButton), 0);
        EXPECT_EQ(
            w.controller().spTenkazai1 + w.controller().spTenkazai2 + w.controller().spTenkazai3,
            0);
    }
    // All three pieces have landed by now.
    w.world.step_seconds(0.5);
    EXPECT_GE(gained, 9);
    EXPECT_NEAR(w.controller().speed_densha, 6 + gained, 0.05f);
}

}  // namespace
}  // namespace special_test
