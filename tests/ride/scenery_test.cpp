/*
 * Checks how the landscape is built, scrolled, wrapped and rebuilt, against a table of expected
 * figures kept apart from the game's own. The fixture starts a ride and takes the first station
 * away, so the tests choose the speed themselves. Most then place pieces or switch the set, step
 * the world and compare positions, tags and template names. The later tests follow the extras that
 * arrive some seconds after a change of set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/fields.h"
#include "ride/scenery_layers.h"
#include "ride_world.h"

namespace ride_test {
namespace {

// Where the game must build its landscape, written out here rather than read from the layer
// table under test: farthest first, each with its two pieces' tags and template lists, height,
// depth, wrap distance and share of the train's speed.
struct Layer {
    const char* name;
    const char* tag_1;
    const char* tag_2;
    // Name of a template list. A live piece's template name adds the set index in brackets, as in
    // "bg_3_1_kirikae[6]" for set 6.
    const char* field_1;
    const char* field_2;
    float y;
    float z;
    // The x at which a piece jumps back, and the spacing between the two pieces once one has
    // jumped.
    float wrap;
    float factor;
};
// GoogleTest finds this by argument-dependent lookup and prints the layer's name in failures
// instead of the struct's raw bytes.
void PrintTo(const Layer& layer, std::ostream* out) {
    *out << layer.name;
}
constexpr Layer kLayers[] = {
    {"bg05", "bg05_1", "bg05_2", "bg_5_1_kirikae", "bg_5_2_kirikae", 0.6f, 60, 31.97f, 0.1f},
    {"bg04", "bg04_1", "bg04_2", "bg_4_1_kirikae", "bg_4_2_kirikae", -0.74f, 55, 31.97f, 0.2f},
    {"bg03", "bg03_1", "bg03_2", "bg_3_1_kirikae", "bg_3_2_kirikae", -0.74f, 50, 31.97f, 0.4f},
    {"bg02", "bg02_1", "bg02_2", "bg_2_1_kirikae", "bg_2_2_kirikae", -0.74f, 45, 31.97f, 0.7f},
    {"bg01", "bg01_1", "bg01_2", "bg_1_1_kirikae", "bg_1_2_kirikae", -0.74f, 40, 31.97f, 1},
    {"bg00", "bg00_1", "bg00_2", "bg_00_1_kirikae", "bg_00_2_kirikae", -0.7f, 35, 31.97f, 1.4f},
    {"fb01", "fb01_1", "fb01_2", "fb_1_1_kirikae", "fb_1_2_kirikae", -0.74f, 30, 31.97f, 1.6f},
    {"fb02", "fb02_1", "fb02_2", "fb_2_1_kirikae", "fb_2_2_kirikae", -1.67f, 25, 31.96f, 1.8f},
};

class Scenery : public ::testing::Test {
  protected:
    void SetUp() override {
        ride.start();
        ride.world.step();
        // Keep the starting station's departure out of the way of scroll arithmetic.
        ride.scene().remove_first_with_tag("eki");
        ride.world.step();
    }

    ride::GameControllerScript& c() { return ride.controller(); }
    engine::GameObject& piece(std::string_view tag) { return *ride.tagged(tag); }
    void place(std::string_view tag, float x) {
        engine::Vec3 p = piece(tag).position();
        p.x = x;
        piece(tag).set_position(p);
    }
    // The index goes in before Bg_henkou2 is called, since that call builds the set it names. The
    // step gives the scene a frame to take in the change before a test measures it.
    void rebuild_to(int set) {
        c().bg_kirikae = set;
        c().Bg_henkou2();
        ride.world.step();
    }

    RideWorld ride;
};

TEST_F(Scenery, InitialBuildPlacesSixteenPiecesAndTheSky) {
    EXPECT_EQ(ride::kSceneryLayers.size(), std::size(kLayers));
    for (const Layer& layer : kLayers) {
        SCOPED_TRACE(layer.name);
        EXPECT_EQ(ride.scene().count_with_tag(layer.tag_1), 1u);
        EXPECT_EQ(ride.scene().count_with_tag(layer.tag_2), 1u);
        EXPECT_EQ(piece(layer.tag_1).position(), (engine::Vec3{0, layer.y, layer.z}));
        // The second piece waits to the left of the first, because the landscape scrolls towards
        // positive x.
        EXPECT_EQ(piece(layer.tag_2).position(), (engine::Vec3{-31.97f, layer.y, layer.z}));
        EXPECT_EQ(piece(layer.tag_1).template_name(), std::string(layer.field_1) + "[0]");
    }
    EXPECT_EQ(ride.scene().count_with_tag("sora"), 1u);
    EXPECT_EQ(piece("sora").position(), (engine::Vec3{0, -0.7f, 65}));
    EXPECT_EQ(ride.copies_of("jetObject"), 0);  // the first build brings no extras
}

TEST_F(Scenery, EachLayerMovesAtItsFactorTimesTheSpeed) {
    const float dt = ride.world.frame_time();
    c().speed_densha = 3.0001f;  // 3 after this frame's decay
    ride.world.step();
    for (const Layer& layer : kLayers) {
        SCOPED_TRACE(layer.name);
        // For bg00 this is 1.4 * 3 / 60 = 0.07 units in one step. The second piece gets a looser
        // tolerance because neighbouring floats near 32 lie about 2e-6 apart.
        EXPECT_NEAR(ride.x_of(layer.tag_1), layer.factor * 3 * dt, 1e-6);
        EXPECT_NEAR(ride.x_of(layer.tag_2), -31.97f + layer.factor * 3 * dt, 1e-5);
    }
    // The per-layer figures keep their field names in the dump.
    engine::FieldDumper dump;
    c().visit_fields(dump);
    // The speed_ac figures are factor times speed, 1.4 * 3 and 0.1 * 3, while fb02_speed is the
    // bare factor.
    EXPECT_FLOAT_EQ(dump.out["bg00speed_ac"].get<float>(), 4.2f);
    EXPECT_FLOAT_EQ(dump.out["bg05speed_ac"].get<float>(), 0.3f);
    EXPECT_FLOAT_EQ(dump.out["fb02_speed"].get<float>(), 1.8f);
}

TEST_F(Scenery, NothingMovesAtSpeedZero) {
    c().speed_densha = 0;
    ride.world.step(30);
    for (const Layer& layer : kLayers) {
        EXPECT_EQ(ride.x_of(layer.tag_1), 0);
    }
}

// Runs each wrap test once per layer. Scenery is a plain fixture, so the parameter support is
// mixed in beside it.
class Wrap : public Scenery, public ::testing::WithParamInterface<Layer> {};

TEST_P(Wrap, HappensAtExactlyTheWrapDistance) {
    const Layer& layer = GetParam();
    // With no scrolling the piece is judged at exactly the wrap distance, which shows that the
    // limit itself already counts as reached.
    c().speed_densha = 0;
    place(layer.tag_1, layer.wrap);
    place(layer.tag_2, 0);
    // Height and depth are knocked off by one as well: the jump has to restore the layer's y and
    // z, not just move x.
    piece(layer.tag_1).set_position({layer.wrap, layer.y + 1, layer.z + 1});
    ride.world.step();
    EXPECT_EQ(piece(layer.tag_1).position(), (engine::Vec3{-layer.wrap, layer.y, layer.z}));

    // The same again with the roles swapped, since either piece can be the one in front.
    place(layer.tag_2, layer.wrap);
    place(layer.tag_1, 0);
    ride.world.step();
    EXPECT_EQ(piece(layer.tag_2).position(), (engine::Vec3{-layer.wrap, layer.y, layer.z}));
}

// The first build spaces the pieces 31.97 apart, a rebuild 31.98. The test follows that wider gap
// through the first wrap and then checks that the wrap distance holds.
TEST_P(Wrap, RebuildLeavesThirtyOneNinetyEightUntilTheFirstWrap) {
    const Layer& layer = GetParam();
    rebuild_to(0);
    EXPECT_FLOAT_EQ(ride.x_of(layer.tag_1) - ride.x_of(layer.tag_2), 31.98f);
    // A picture exactly one piece wide (31.97) left a one-pixel seam at this spacing; the
    // pictures reach under their neighbour, and the positions stay as they were.
    constexpr float kPictureUnits = 20.48f;  // 2048 px at 100 px per unit, before the scale
    EXPECT_LT(ride::kLayerScale * kPictureUnits, 31.98f);
    // At the plain layer scale a picture is narrower than the gap, so the x scale is larger to
    // cover it, with more than 0.02 to spare. The y scale stays at the plain value, so the height
    // does not change.
    EXPECT_GT(piece(layer.tag_1).local_scale().x * kPictureUnits, 31.98f + 0.02f);
    EXPECT_FLOAT_EQ(piece(layer.tag_1).local_scale().y, ride::kLayerScale);
    c().speed_densha = 0;
    // Both pieces sit a thousandth short of the wrap with the rebuilt gap between them. One step
    // at speed 3 moves even the slowest layer 0.1 * 3 / 60 = 0.005, enough to carry piece 1 over.
    place(layer.tag_1, layer.wrap - 0.001f);
    place(layer.tag_2, layer.wrap - 0.001f - 31.98f);
    c().speed_densha = 3;
    ride.world.step();
    // The jump is measured from the partner, not from the origin. For bg05 piece 2 is then at
    // about -0.006, so piece 1 has to land near -31.976; a fixed -31.97 would miss the tolerance.
    EXPECT_NEAR(ride.x_of(layer.tag_1) - ride.x_of(layer.tag_2), -layer.wrap, 1e-4);
    // Piece 2 leads now; the spacing stays the wrap distance from here on.
    c().speed_densha = 20;
    // Ten seconds at speed 20 take fb02 about 360 units, through some eleven wraps, while bg05
    // covers about 20. The lead changes with each wrap, hence the absolute value, and the
    // tolerance leaves room for rounding that adds up.
    for (int i = 0; i < 600; ++i) {
        ride.world.step();
        const float gap = ride.x_of(layer.tag_1) - ride.x_of(layer.tag_2);
        ASSERT_NEAR(std::abs(gap), layer.wrap, 2e-3) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, Wrap, ::testing::ValuesIn(kLayers),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Scenery, RebuildReplacesEveryPieceWithTheNewSet) {
    // Comparing ids proves that the sky is a new object and not the old one with another picture.
    const engine::ObjectId old_sky = piece("sora").id();
    rebuild_to(5);
    for (const Layer& layer : kLayers) {
        EXPECT_EQ(ride.scene().count_with_tag(layer.tag_1), 1u);
        EXPECT_EQ(ride.scene().count_with_tag(layer.tag_2), 1u);
        EXPECT_EQ(piece(layer.tag_2).template_name(), std::string(layer.field_2) + "[5]");
    }
    EXPECT_EQ(ride.scene().count_with_tag("sora"), 1u);
    EXPECT_NE(piece("sora").id(), old_sky);
    EXPECT_EQ(piece("sora").template_name(), "sora_kirikae[5]");
}

TEST_F(Scenery, SkyNeverMoves) {
    c().speed_densha = 10;
    // Two seconds at speed 10 would shift a layer of factor 1 by about 20 units.
    ride.world.step(120);
    EXPECT_EQ(piece("sora").position(), (engine::Vec3{0, -0.7f, 65}));
}

// Removing one overlay per rebuild left a second blossom overlay after the blossom set came twice,
// and it stayed in the snow set; now each rebuild leaves at most one of each kind.
TEST_F(Scenery, ARebuildLeavesAtMostOneOverlayOfEachKind) {
    struct Step {
        int set;
        std::size_t sakura, yuki;
    };
    // Sets 1 and 3 come twice in a row to catch overlays piling up. Set 6 has neither kind, so the
    // last overlay must go as well, and the final set 1 shows that one can still come back.
    for (const Step step : {Step{1, 1, 0}, Step{1, 1, 0}, Step{3, 0, 1}, Step{3, 0, 1},
                            Step{6, 0, 0}, Step{1, 1, 0}}) {
        SCOPED_TRACE("set " + std::to_string(step.set));
        rebuild_to(step.set);
        EXPECT_EQ(ride.scene().count_with_tag("sakura"), step.sakura);
        EXPECT_EQ(ride.scene().count_with_tag("yuki"), step.yuki);
    }
}

TEST_F(Scenery, TwoChangesToTheTownWithinFiveSecondsBringTwoJets) {
    rebuild_to(0);
    ride.world.step_seconds(2);
    rebuild_to(0);
    ride.world.step_seconds(3);
    // About 5.03 seconds after the first change and 3.02 after the second, so one jet is due. The
    // next 2.1 seconds bring the second change to 5.1.
    EXPECT_EQ(ride.copies_of("jetObject"), 1);
    ride.world.step_seconds(2.1);
    EXPECT_EQ(ride.copies_of("jetObject"), 2);
}

TEST_F(Scenery, DolphinComesFiveSecondsAfterTheChangeEvenIfTheSetChangedAgain) {
    rebuild_to(2);
    ride.world.step_seconds(1);
    rebuild_to(6);
    ride.world.step_seconds(3.9);
    // Now about 4.93 seconds after set 2 was built, and 5.13 after the next wait. The dolphin
    // belongs to the set that called for it: moving on to set 6 neither cancels it nor changes its
    // template.
    EXPECT_EQ(ride.copies_of("iruka2"), 0);
    ride.world.step_seconds(0.2);
    EXPECT_EQ(ride.copies_of("iruka2"), 1);
    rebuild_to(4);
    ride.world.step_seconds(5.1);
    EXPECT_EQ(ride.copies_of("iruka4"), 1);
}

TEST_F(Scenery, ExtrasLeaveByThemselves) {
    rebuild_to(7);
    ride.world.step_seconds(5.1);
    // The extras must be seen here first, or the zero counts at the end would also pass if they
    // had never come.
    ASSERT_EQ(ride.copies_of("jetObject"), 1);
    rebuild_to(2);
    ride.world.step_seconds(5.1);
    ASSERT_EQ(ride.copies_of("iruka2"), 1);
    ride.world.step_seconds(30);
    EXPECT_EQ(ride.copies_of("jetObject"), 0);
    EXPECT_EQ(ride.copies_of("iruka2"), 0);
}

// Stands outside the fixture because the override has to be added before the scene is built, and
// the fixture's SetUp has already built one.
TEST(SceneryStart, StartsInTheSetTheSwitchNames) {
    RideWorld ride;
    ride.world.overrides().add("GameControllerScript.bg_kirikae=6");
    ride.start();
    ride.world.step();
    EXPECT_EQ(ride.tagged("bg03_1")->template_name(), "bg_3_1_kirikae[6]");
    EXPECT_EQ(ride.tagged("sora")->template_name(), "sora_kirikae[6]");
}

}  // namespace
}  // namespace ride_test
