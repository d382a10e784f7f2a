// Spark, self-removing effects and the compass display.
#include <gtest/gtest.h>

#include <optional>

#include "bar/bar_world.h"
#include "effects/jimetsuScript.h"
#include "effects/mojiCntScript.h"
#include "engine/animator.h"
#include "engine/log.h"

namespace bar_test {
namespace {

// Filled once, when the watched object is destroyed. Until then gone stays false, which tells an
// object that is still alive from one that ended at x = 0.
struct Sighting {
    float x = 0;
    double time = 0;
    bool gone = false;
};

// Notes, into the test's record, where its object was and when, at the moment the object goes.
class LastSeen final : public engine::Component {
  public:
    // The record is held by reference and written as late as on_destroy, so it has to be alive
    // when the object goes.
    explicit LastSeen(Sighting& record) : record_(record) {}
    std::string_view type_name() const override { return "LastSeen"; }
    void on_destroy() override { record_ = {object().local_position().x, scene().time(), true}; }

  private:
    Sighting& record_;
};

// The end position and time can't be read from the spark after it has gone, so LastSeen notes them
// in on_destroy and the checks use that note.
TEST(Spark, DartsToTwelveAndIsGoneAfterHalfASecond) {
    BarWorld bar;
    bar.start_bare();
    bar.world.step();
    engine::GameObject& holder = *bar.scene().create("holder").get();
    // An offset parent makes local and world x differ, which shows the one the spark moves in: at
    // local x 12 its world x is 8.
    holder.set_position({-4, 1, 0});
    engine::Placement placement;
    placement.parent = holder.handle();
    placement.position = engine::Vec3{0, 0, 0};
    engine::GameObject* spark = bar.scene().instantiate("spark", placement).get();
    ASSERT_NE(spark, nullptr);
    Sighting seen;
    spark->add_component<LastSeen>(seen);
    const double first_frame = bar.scene().time();

    // Twenty steps of 1/60 s are about 0.33 s, so the spark is still under way here. The half
    // second stepped below then takes the total to about 0.83 s, well past its end.
    bar.world.step(20);
    EXPECT_GT(spark->local_position().x, 3) << "into its second leg";
    EXPECT_LT(spark->local_position().x, 12);
    EXPECT_FLOAT_EQ(spark->position().x, spark->local_position().x - 4) << "local x, not world";
    EXPECT_FALSE(seen.gone);

    bar.world.step_seconds(0.5);
    ASSERT_TRUE(seen.gone);
    EXPECT_FLOAT_EQ(seen.x, 12);
    // Objects go on a frame, not between frames, so the time may be off by one frame; the tiny
    // extra absorbs rounding.
    EXPECT_NEAR(seen.time - first_frame, 0.5, 1.0 / 60 + 1e-6);
    EXPECT_TRUE(bar.world.log().contains("Animation completed."));
}

// A looping state still counts once: the effect goes after one length of the state it began in.
TEST(Jimetsu, RemovesAfterOneLengthOfTheStartingState) {
    BarWorld bar;
    bar.start_bare();
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "burst";
    // Thirty steps of 1/60 s make 0.5 s and thirty-one make about 0.517 s. A length of 0.51 s
    // falls between them, so the effect must survive step 30 and be gone after step 31.
    graph->states = {{"burst", 0.51f, true, {}, {}}};
    engine::GameObject& effect = *bar.scene().create("burst").get();
    effect.add_component<engine::Animator>(graph);
    auto& self_removing = effect.add_component<effects::jimetsuScript>();
    // Removal leaves the references above dangling. The handle can still be asked, and turns false
    // once the object is gone.
    const engine::ObjectHandle handle = effect.handle();

    bar.world.step();
    EXPECT_FLOAT_EQ(self_removing.mLength, 0.51f);
    bar.world.step(29);  // 0.5 s after its first frame step: not yet past the length
    ASSERT_TRUE(handle);
    bar.world.step(1);
    EXPECT_FALSE(handle);
}

// Uses the game's own template instead of a hand-made graph, and counts copies by template name:
// one after the first step, none 1.1 s later.
TEST(Jimetsu, TheHeartMarkerCleansItselfUp) {
    BarWorld bar;
    bar.start_bare();
    bar.place("densha_tap.heart_get");
    bar.world.step();
    EXPECT_EQ(bar.copies_of("densha_tap.heart_get"), 1);
    bar.world.step_seconds(1.1);
    EXPECT_EQ(bar.copies_of("densha_tap.heart_get"), 0);
}

// An empty label means that the heading belongs to no sector, as happens outside 0 <= heading <
// 360.
struct SectorCase {
    float heading;
    std::optional<int> label;
};

class CompassSectors : public ::testing::TestWithParam<SectorCase> {};

TEST_P(CompassSectors, EachBoundBelongsToTheSectorAboveIt) {
    const SectorCase c = GetParam();
    EXPECT_EQ(effects::mojiCntScript::sector(c.heading), c.label) << c.heading;
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, CompassSectors,
    ::testing::Values(SectorCase{0, 15}, SectorCase{11.2499f, 15}, SectorCase{11.25f, 0},
                      SectorCase{33.75f, 1}, SectorCase{56.25f, 2}, SectorCase{78.75f, 3},
                      SectorCase{90, 3}, SectorCase{101.25f, 4}, SectorCase{123.75f, 5},
                      SectorCase{146.25f, 6}, SectorCase{168.75f, 7}, SectorCase{180, 7},
                      SectorCase{191.25f, 8}, SectorCase{213.75f, 9}, SectorCase{236.25f, 10},
                      SectorCase{258.75f, 11}, SectorCase{270, 11}, SectorCase{281.25f, 12},
                      SectorCase{303.75f, 13}, SectorCase{326.25f, 14}, SectorCase{348.7499f, 14},
                      SectorCase{348.75f, 15}, SectorCase{359.99f, 15},
                      SectorCase{360, std::nullopt}, SectorCase{-0.01f, std::nullopt}));

class Compass : public ::testing::Test {
  protected:
    // Builds a bare scene with the compass display on its own object. Tests set the device heading
    // and the overrides before calling this.
    void start() {
        bar.start_bare([](engine::Scene& s, ride::GameControllerScript&) {
            engine::GameObject& holder = *s.create("moji_Cnt").get();
            auto& display = holder.add_component<effects::mojiCntScript>();
            // The position in this list is the sector number, so the order matters: sector 3 shows
            // the template named moji_kirikae[3].
            for (int i = 0; i < 16; ++i) {
                display.moji_kirikae.push_back("moji_kirikae[" + std::to_string(i) + "]");
            }
            display.canvas = s.find("Canvas");
        });
    }
    // The one label on screen, by template.
    std::string shown() {
        // A count other than one would mean that an old label stayed behind after a change, or
        // that none was made. The empty case returns an empty string so that front() isn't called
        // on an empty list.
        const auto labels = bar.live_with_tag("moji");
        EXPECT_EQ(labels.size(), 1u);
        return labels.empty() ? std::string{} : labels.front()->template_name();
    }

    BarWorld bar;
};

// With no heading from the device the display falls back to label 15, the sector around 0 degrees.
// The label must also hang under the canvas given in start().
TEST_F(Compass, DesktopWithoutCompassShowsNorth) {
    bar.world.device().heading.reset();
    start();
    bar.world.step(3);
    EXPECT_EQ(shown(), "moji_kirikae[15]");
    EXPECT_EQ(bar.live_with_tag("moji").front()->parent(), bar.canvas());
}

// 95 degrees gives (95 - 11.25) / 22.5 = 3.7, hence label 3.
TEST_F(Compass, TheDesktopHeadingIsASetting) {
    bar.world.device().heading.reset();
    bar.world.overrides().set("mojiCntScript", "houi_settei", "95");
    start();
    bar.world.step(3);
    EXPECT_EQ(shown(), "moji_kirikae[3]");
}

TEST_F(Compass, FollowsTheDeviceAndKeepsTheLabelOutsideTheCircle) {
    bar.world.device().heading = 200.0f;
    start();
    bar.world.step(2);
    EXPECT_EQ(shown(), "moji_kirikae[8]");
    // 200 degrees gave sector 8. Exactly 360 has no sector, so the display must keep the label it
    // already shows and not clear it or jump to 15.
    bar.world.device().heading = 360.0f;
    bar.world.step(3);
    EXPECT_EQ(shown(), "moji_kirikae[8]");
}

}  // namespace
}  // namespace bar_test
