// One rendered frame of a scene with SDL's software renderer at 1280x720, the same drawing code
// the window uses. Needs the generated assets: next to the build's poppo (../assets from here) or
// in the folder named by POPPO_ASSETS.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/painter_policy.h"
#include "engine/asset_catalog.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "platform/sdl/software_canvas.h"
#include "platform/sdl/software_compositor.h"
#include "ride/GameControllerScript.h"
#include "support/test_world.h"

namespace {

std::filesystem::path assets_folder() {
    if (const char* named = std::getenv("POPPO_ASSETS")) {
        return named;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    return std::filesystem::path(base ? base.get() : ".") / ".." / "assets";
}

// The scene is stepped once per iteration too, so moving layers are drawn at new places as in
// the game; that step is a small part of the time.
void BM_RenderFrame(benchmark::State& state, const std::string& scene_name) {
    std::string error;
    const auto assets = engine::AssetCatalog::load(assets_folder(), error);
    if (!assets) {
        state.SkipWithError(("no assets: " + error).c_str());
        return;
    }
    testing_support::TestWorld world;
    world.add_game();
    world.runtime().set_viewport(1280, 720);
    world.start_scene(scene_name);
    world.step(2);

    auto canvas = platform::sdl::SoftwareCanvas::make(1280, 720, error);
    engine::Log log;
    platform::sdl::SoftwareCompositor painter(canvas->renderer(), *assets, log,
                                              desktop::painter_policy(), &canvas->surface());
    const engine::Scene& scene = world.scene();
    painter.paint(scene.camera(), scene.draw_list());  // pages load on first sight
    for (auto _ : state) {
        world.step(1);
        painter.paint(scene.camera(), scene.draw_list());
        SDL_RenderPresent(&canvas->renderer());
        benchmark::ClobberMemory();
    }
    state.counters["items"] = static_cast<double>(scene.draw_list().size());
}
BENCHMARK_CAPTURE(BM_RenderFrame, intro, std::string("intro"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFrame, main, std::string("MainScene"))->Unit(benchmark::kMillisecond);

// The longest frame step and the longest rendered frame of a whole ride (POPPO_RIDE_SECONDS,
// ten minutes unless set), with a station now and then and a season change every minute, and
// how many of either took longer than one 60 Hz frame. The first frame, which reads the pages,
// is counted apart: it is the start-up figure. A season change goes the way of a tap: the sweep
// rebuilds the landscape when it reaches the middle, and the painter hears of the new pictures
// as the window's host tells it. Steps are timed in this thread's processor time, so a machine
// busy with other work does not stretch them; rendered frames in wall-clock time, since pages
// are read on worker threads and a frame that waits for them is a long frame all the same.
double thread_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_RideLongestFrames(benchmark::State& state) {
    const char* named = std::getenv("POPPO_RIDE_SECONDS");
    const int seconds = named != nullptr ? std::max(1, std::atoi(named)) : 600;
    std::string error;
    const auto assets = engine::AssetCatalog::load(assets_folder(), error);
    auto canvas = platform::sdl::SoftwareCanvas::make(1280, 720, error);
    if (!assets || !canvas) {
        state.SkipWithError(error.c_str());
        return;
    }
    constexpr double kFrameMs = 1000.0 / 60.0;
    double longest_step = 0;
    double longest_render = 0;
    double first_render = 0;
    int over = 0;
    int season_changes = 0;
    for (auto _ : state) {
        testing_support::TestWorld world(1.0f / 60.0f);
        world.add_game();
        world.runtime().set_viewport(1280, 720);
        world.start_scene("MainScene");
        engine::Log log;
        platform::sdl::SoftwareCompositor painter(canvas->renderer(), *assets, log,
                                                  desktop::painter_policy(), &canvas->surface());
        std::string landscape;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine::Scene& scene = world.scene();
            auto* ride = scene.find_component<ride::GameControllerScript>("BgController");
            if (ride != nullptr && frame % 60 == 0) {
                const int second = frame / 60;
                if (second % 45 == 10) {
                    engine::Placement at;
                    at.position = engine::Vec3{-80, -1.708f, 37};
                    scene.instantiate("Eki_BTN.Ekisha", at);
                }
                if (second % 60 == 30) {
                    ride->bg_kirikae = (second / 60) % 8;
                    ride->Bg_henkou();
                }
            }
            const double stepped = thread_ms();
            world.step(1);
            const double step = thread_ms() - stepped;
            const auto painted = std::chrono::steady_clock::now();
            painter.read_ahead(world.scene().camera(), world.scene().pictures_soon());
            world.scene().forget_pictures_soon();
            painter.paint(world.scene().camera(), world.scene().draw_list());
            SDL_RenderPresent(&canvas->renderer());
            const double render = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - painted)
                                      .count();
            const engine::GameObject* far = world.scene().find_with_tag("bg05_1").get();
            const std::string shown = far != nullptr ? far->template_name() : std::string();
            season_changes += !landscape.empty() && shown != landscape ? 1 : 0;
            landscape = shown;
            if (frame == 0) {
                first_render = render;
                continue;
            }
            longest_step = std::max(longest_step, step);
            longest_render = std::max(longest_render, render);
            over += (step > kFrameMs ? 1 : 0) + (render > kFrameMs ? 1 : 0);
        }
    }
    state.counters["longest_step_ms"] = longest_step;
    state.counters["longest_render_ms"] = longest_render;
    state.counters["over_16_7ms"] = over;
    state.counters["first_render_ms"] = first_render;
    state.counters["season_changes"] = season_changes;
}
BENCHMARK(BM_RideLongestFrames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
