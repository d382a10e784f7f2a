// The train's chuff: its beat follows the speed, it is silent while the train stands, hushed in
// a tunnel and left out at the quiet level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ride/TrainChuff.h"
#include "ride_world.h"
#include "shell/SoundSetting.h"

namespace ride_test {
namespace {

// The tests listen through the audio history, which holds every sound played, and pick the chuffs
// out by label and gain.
class Chuff : public ::testing::Test {
  protected:
    void SetUp() override {
        ride.start();
        ride.world.step();
        // No station to stop the train or set its speed.
        ride.scene().remove_all_with_tag("eki");
        ride.world.step();
    }

    // Chuffs heard over `seconds` at a speed held steady.
    std::vector<float> ride_at(float speed, double seconds) {
        std::vector<float> gains;
        // Sounds from before this point belong to the set-up or to an earlier ride and are left
        // out.
        const std::size_t before = ride.world.audio().history().size();
        // Sixty steps make a second, so 0.1 seconds is 6 steps and ten seconds is 600.
        const int steps = static_cast<int>(seconds * 60);
        for (int i = 0; i < steps; ++i) {
            // Set again before each step, because the controller takes a little off the speed in
            // every frame.
            ride.controller().speed_densha = speed;
            ride.world.step();
        }
        const auto& history = ride.world.audio().history();
        for (std::size_t i = before; i < history.size(); ++i) {
            if (history[i].label == "chuff") {
                gains.push_back(history[i].gain);
            }
        }
        return gains;
    }

    RideWorld ride;
};

TEST_F(Chuff, TheBeatQuickensWithTheSpeedAndStopsWhenTheTrainStands) {
    struct Case {
        float speed;
        std::size_t chuffs;  // in ten seconds
    };
    // The beat is 1.2 chuffs a second for each unit of speed, so speed 3 gives 36 in ten seconds.
    // Speed 20 would give 240 but is held to 80, eight a second. A crawl of 0.02 counts as
    // standing.
    for (const Case& c : {Case{0.0f, 0}, Case{0.02f, 0}, Case{1.0f, 12}, Case{3.0f, 36},
                          Case{6.0f, 72}, Case{20.0f, 80}}) {
        ride_at(0, 0.1);  // stand first, so each speed starts alike
        const std::size_t heard = ride_at(c.speed, 10).size();
        if (c.chuffs == 0) {
            EXPECT_EQ(heard, 0u) << "at speed " << c.speed;
        } else {
            EXPECT_NEAR(static_cast<double>(heard), static_cast<double>(c.chuffs), 1.0)
                << "at speed " << c.speed;
        }
    }
}

TEST_F(Chuff, TheFirstChuffComesAsTheTrainMovesOff) {
    ride_at(0, 1);
    // A single frame step. At speed 0.5 a whole beat lasts about 1.7 seconds, so a chuff this
    // early comes from the moving off itself.
    EXPECT_EQ(ride_at(0.5f, 1.0 / 60).size(), 1u);
}

TEST_F(Chuff, ItIsHushedWhileTheTrainIsInATunnel) {
    // Chuffs differ in gain, so the open track is checked against a lower bound and the tunnel
    // against an upper one.
    const float softest_open = ride::TrainChuff::kChuffGain * 0.6f;
    const float loudest_hushed = ride::TrainChuff::kChuffGain * ride::TrainChuff::kTunnelGain;
    engine::GameObject& tunnel = *ride.scene().create("tunnel").get();
    tunnel.add_tag("tunnel");
    struct Case {
        const char* where;
        float from_train;
        bool hushed;
    };
    // The offset is the tunnel's x less the train's. The train heads towards smaller x, so -20 is
    // still ahead and 8 is already behind.
    for (const Case& c : {Case{"ahead of the train", -20, false}, Case{"around it", 4, true},
                          Case{"over its middle", 0, true}, Case{"just past it", 8, false}}) {
        tunnel.set_position({ride.x_of("densha_0") + c.from_train, -3.35f, 29});
        const std::vector<float> gains = ride_at(3, 2);
        // Without this, a silent ride would pass the loop below unchecked.
        ASSERT_FALSE(gains.empty()) << c.where;
        for (float gain : gains) {
            if (c.hushed) {
                EXPECT_LE(gain, loudest_hushed * 1.001f) << c.where;
            } else {
                EXPECT_GE(gain, softest_open) << c.where;
            }
        }
    }
}

TEST_F(Chuff, TheQuietLevelLeavesItOut) {
    auto* setting = ride.scene().find_component<shell::SoundSetting>("_ScriptFolder");
    ASSERT_NE(setting, nullptr);
    setting->set_level(shell::SoundLevel::quiet);
    EXPECT_TRUE(ride_at(3, 5).empty());
    setting->set_level(shell::SoundLevel::normal);
    // Shows that the silence came from the level, and that a change takes effect during the ride.
    EXPECT_FALSE(ride_at(3, 5).empty());
}

}  // namespace
}  // namespace ride_test
