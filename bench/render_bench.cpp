// One rendered frame of a scene with SDL's software renderer at 1280x720, the same drawing code
// the window uses. Needs the generated assets: next to the build's poppo (../assets from here) or
// in the folder named by POPPO_ASSETS.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/asset_catalog.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/templates.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/software_canvas.h"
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
    content::register_game(world.runtime(), world.templates());
    world.runtime().set_viewport(1280, 720);
    world.start_scene(scene_name);
    world.step(2);

    auto canvas = platform::sdl::SoftwareCanvas::make(1280, 720, error);
    engine::Log log;
    platform::sdl::Painter painter(canvas->renderer(), *assets, log, &canvas->surface());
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

}  // namespace
