// The ride scene in headless mode without rendering: a whole 10-minute ride, and one frame
// step of a ride under way. The goal is a frame step under 167 µs.
#include <benchmark/benchmark.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/GameControllerScript.h"
#include "support/test_world.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kRideSeconds = 600;
constexpr int kFramesPerSecond = 60;

ride::GameControllerScript* controller(engine::Scene& scene) {
    return scene.find_component<ride::GameControllerScript>("BgController");
}

// What a child does in a ride: stations now and then, a season change every minute, a spell
// at the lever, coal when the train is slow.
void play_second(testing_support::TestWorld& world, int second) {
    engine::Scene& scene = world.scene();
    ride::GameControllerScript* ride = controller(scene);
    if (ride == nullptr) {
        return;
    }
    if (second % 45 == 10) {
        engine::Placement at;
        at.position = engine::Vec3{-80, -1.708f, 37};
        scene.instantiate("Eki_BTN.Ekisha", at);
    }
    if (second % 60 == 30) {
        ride->bg_kirikae = (second / 60) % 8;
        ride->Bg_henkou2();
    }
    if (second % 120 == 70) {
        ride->mascon_mode = 1;
    }
    if (second % 120 == 90) {
        ride->mascon_mode = 0;
        ride->speed_densha = 2;
    }
    if (ride->speed_densha < 2.5f && ride->speed_densha > 0) {
        ride->fire_stone_point = 1;
        ride->Speed_up();
    }
}

void start_ride(testing_support::TestWorld& world) {
    world.add_game();
    world.start_scene("MainScene");
}

void BM_TenMinuteRide(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TestWorld world(kFrameTime);
        start_ride(world);
        state.ResumeTiming();
        for (int second = 0; second < kRideSeconds; ++second) {
            play_second(world, second);
            world.step(kFramesPerSecond);
        }
        benchmark::DoNotOptimize(controller(world.scene())->speed_densha);
    }
    const double frames = static_cast<double>(kRideSeconds) * kFramesPerSecond;
    state.counters["simulated_s_per_s"] = benchmark::Counter(
        static_cast<double>(kRideSeconds) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.counters["s_per_frame"] =
        benchmark::Counter(frames * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TenMinuteRide)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame step of a ride 90 s in: moving, with extras of a season change on screen.
void BM_RideFrameStep(benchmark::State& state) {
    testing_support::TestWorld world(kFrameTime);
    start_ride(world);
    for (int second = 0; second < 90; ++second) {
        play_second(world, second);
        world.step(kFramesPerSecond);
    }
    for (auto _ : state) {
        world.step();
    }
    state.counters["objects"] = static_cast<double>(world.scene().object_count());
}
BENCHMARK(BM_RideFrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
