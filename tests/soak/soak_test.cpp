// A child tapping anywhere on the ride screen, at 60 and at 30 frames per second, checking after
// every frame what must always hold. The suite runs 30 simulated minutes; POPPO_SOAK_MINUTES sets
// a longer run (scripts/soak runs two hours). Built with the sanitizers in the
// debug preset, so a stale pointer or an overflow anywhere in the ride ends the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "hearts/heart_controller_Script.h"
#include "ride/GameControllerScript.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

constexpr const char* kPieceTags[] = {"bg05_1", "bg05_2", "bg04_1", "bg04_2", "bg03_1", "bg03_2",
                                      "bg02_1", "bg02_2", "bg01_1", "bg01_2", "bg00_1", "bg00_2",
                                      "fb01_1", "fb01_2", "fb02_1", "fb02_2"};
constexpr std::size_t kMostObjects = 3000;

long soak_minutes() {
    const char* asked = std::getenv("POPPO_SOAK_MINUTES");
    const long minutes = asked ? std::atol(asked) : 0;
    return minutes > 0 ? minutes : 30;
}
// Each road line keeps exactly one vehicle on the road from its first frame step on.
constexpr const char* kRoadTags[] = {"car_0", "car_1", "bus", "kinkyu", "work", "tyrano"};

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, RandomTapsKeepTheRideWhole) {
    const int fps = GetParam();
    TestWorld world(1.0f / static_cast<float>(fps));
    world.random().seed(static_cast<std::uint64_t>(fps));
    world.add_game();
    engine::Scene& scene = world.start_scene("MainScene");

    std::mt19937 child(static_cast<std::uint32_t>(fps) * 7919u);
    std::uniform_real_distribution<float> across(-8.8f, 8.8f);
    std::uniform_real_distribution<float> up(-5.0f, 5.0f);
    std::uniform_int_distribution<int> pause_frames(1, fps);

    const long frames = soak_minutes() * 60L * fps;
    int next_tap = pause_frames(child);
    bool pressed = false;
    std::size_t most_objects = 0;
    for (long frame = 0; frame < frames; ++frame) {
        if (pressed) {
            world.runtime().set_pointer({0, 0}, false);
            pressed = false;
        } else if (--next_tap <= 0) {
            world.runtime().set_pointer(scene.camera().world_to_screen({across(child), up(child)}),
                                        true);
            pressed = true;
            next_tap = pause_frames(child);
        }
        world.step();
        ASSERT_EQ(world.scene().name(), "MainScene") << "frame " << frame;

        auto* controller = scene.find_component<ride::GameControllerScript>("BgController");
        ASSERT_NE(controller, nullptr);
        ASSERT_GE(controller->speed_densha, 0.0f) << "frame " << frame;
        for (const char* tag : kPieceTags) {
            ASSERT_EQ(scene.count_with_tag(tag), 1u) << tag << " at frame " << frame;
        }
        ASSERT_EQ(scene.count_with_tag("densha_0"), 1u) << "frame " << frame;
        ASSERT_EQ(scene.count_with_tag("Fire_gauge"), 1u) << "frame " << frame;
        for (const char* tag : kRoadTags) {
            ASSERT_EQ(scene.count_with_tag(tag), 1u) << tag << " at frame " << frame;
        }
        // The first bus brings the one bus stop at its own first frame step.
        ASSERT_EQ(scene.count_with_tag("busStop"), frame == 0 ? 0u : 1u) << "frame " << frame;
        ASSERT_LE(scene.count_with_tag("ufo"), 1u) << "frame " << frame;
        ASSERT_LE(scene.count_with_tag("tram"), 1u) << "frame " << frame;
        auto* ledger = scene.find_component<hearts::heart_controller_Script>("heart_controller");
        ASSERT_NE(ledger, nullptr);
        ASSERT_EQ(ledger->heart, world.save_store().load_int("heartCount", -1))
            << "frame " << frame;
        most_objects = std::max(most_objects, scene.object_count());
        ASSERT_LE(scene.object_count(), kMostObjects) << "frame " << frame;
    }
    RecordProperty("most_objects", static_cast<int>(most_objects));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Soak, ::testing::Values(60, 30), [](const auto& param_info) {
    return std::to_string(param_info.param) + "fps";
});

}  // namespace
