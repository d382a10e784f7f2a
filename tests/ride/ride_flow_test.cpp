/*
 * Plays "MainScene" through a full test world for twelve seconds and checks the state it ends in.
 * The loop finds the departure by watching the speed from step to step, and the later speed check
 * counts its steps from that frame. Scenery, station and gauge are then read from the scene as the
 * same run left it.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/GameControllerScript.h"
#include "ride/scenery_layers.h"
#include "support/test_world.h"

namespace ride_test {
namespace {

// The first twelve seconds of the real "MainScene" on a fresh data folder.
TEST(RideFlow, FirstTwelveSeconds) {
    testing_support::TestWorld world;
    world.add_game();
    world.start_scene("MainScene");
    engine::Scene& scene = world.scene();
    auto* ride = scene.find_component<ride::GameControllerScript>("BgController");
    ASSERT_NE(ride, nullptr);

    float speed_at_departure = 0;
    std::uint64_t departure_frame = 0;
    while (scene.time() < 12 - 1e-9) {
        const float before = ride->speed_densha;
        world.step();
        // Other steps lower the speed slightly, so a gain of more than 2 within one step marks the
        // departure's 3. The zero test keeps the first such frame.
        if (departure_frame == 0 && ride->speed_densha > before + 2) {
            departure_frame = scene.frame();
            speed_at_departure = ride->speed_densha;
        }
    }
    ASSERT_NE(departure_frame, 0u) << "the train never left";
    EXPECT_NEAR(static_cast<double>(departure_frame) / 60, 2.0, 0.05);
    EXPECT_NEAR(speed_at_departure, 3, 0.001);
    const auto steps_since = static_cast<float>(scene.frame() - departure_frame);
    // Each step since then costs 0.0001: leaving at frame 120 and ending at 720 gives 3 - 0.06 =
    // 2.94.
    EXPECT_NEAR(ride->speed_densha, speed_at_departure - 0.0001f * steps_since, 1e-4);
    EXPECT_EQ(world.audio().plays("bell"), 1);

    for (const ride::SceneryLayer& layer : ride::kSceneryLayers) {
        EXPECT_EQ(scene.count_with_tag(layer.tag_1), 1u) << layer.tag_1;
        EXPECT_EQ(scene.count_with_tag(layer.tag_2), 1u) << layer.tag_2;
    }
    EXPECT_EQ(scene.count_with_tag("sora"), 1u);
    EXPECT_EQ(scene.count_with_tag("densha_0"), 1u);
    EXPECT_EQ(scene.count_with_tag("eki"), 0u);  // the starting station has gone past x 30

    ASSERT_EQ(scene.count_with_tag("Fire_gauge"), 1u);
    engine::GameObject& gauge = *scene.find_with_tag("Fire_gauge").get();
    EXPECT_EQ(gauge.template_name(), "FireGauge[2]");
    EXPECT_TRUE(engine::Camera::sees_depth(gauge.position().z));
}

}  // namespace
}  // namespace ride_test
