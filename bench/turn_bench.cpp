// One wheel-sized see-through sprite drawn turned, by SDL's software renderer and by our own
// turning, onto a 1280x720 screen without an alpha channel, as in an X11 window.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/turned_sprite.h"

namespace {

using platform::sdl::SurfacePtr;

// Side of the square sprite in pixels. The radii 40 and 44 in wheel() must stay within half of it,
// 45, or the rim is cut off.
constexpr int kWheel = 90;

// A disc with a soft rim and spokes, transparent outside.
SurfacePtr wheel() {
    SurfacePtr made(
        SDL_CreateRGBSurfaceWithFormat(0, kWheel, kWheel, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kWheel; ++y) {
        // The pitch counts bytes and may exceed the width times four, so the row offset is added
        // to a byte pointer before the cast to pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(made->pixels) + y * made->pitch);
        for (int x = 0; x < kWheel; ++x) {
            const int dx = x - kWheel / 2;
            const int dy = y - kWheel / 2;
            const int distance = dx * dx + dy * dy;
            // Squared distances avoid a root: at dx 42, dy 0 the value 1764 lies between 1600 and
            // 1936, so the pixel is half transparent.
            const Uint32 alpha = distance < 40 * 40 ? 255 : distance < 44 * 44 ? 128 : 0;
            const Uint32 colour = (dx == 0 || dy == 0 || dx == dy) ? 0x202020 : 0xC03020;
            row[x] = alpha << 24 | colour;
        }
    }
    return made;
}

SurfacePtr screen() {
    SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(made.get(), nullptr, 0x4080C0);
    return made;
}

void BM_TurnWheel_Sdl(benchmark::State& state) {
    SurfacePtr target = screen();
    SurfacePtr sprite = wheel();
    // SDL reads this hint when a texture is created, so it must be set before the texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sprite.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_FRect at{600, 300, kWheel, kWheel};
    const SDL_FPoint pivot{kWheel / 2.0f, kWheel / 2.0f};
    double degrees = 0.3;
    for (auto _ : state) {
        SDL_RenderCopyExF(renderer, texture, nullptr, &at, degrees, &pivot, SDL_FLIP_NONE);
        // SDL may queue draw commands; flushing makes the drawing happen inside the timed
        // iteration.
        SDL_RenderFlush(renderer);
        // The step of 7.1 degrees returns to the same angle only after 3600 iterations, so the
        // timing covers many angles.
        degrees += 7.1;
    }
    // The texture goes before its renderer, and both before the target surface, which its
    // SurfacePtr frees at the end of the scope.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_TurnWheel_Sdl)->Unit(benchmark::kMicrosecond);

void BM_TurnWheel_Ours(benchmark::State& state) {
    SurfacePtr target = screen();
    SurfacePtr sprite = wheel();
    // Place, pivot, first angle and angle step match the SDL benchmark, so the two times can be
    // compared.
    platform::sdl::Turn turn{600, 300, {kWheel / 2.0f, kWheel / 2.0f}, 0.3};
    for (auto _ : state) {
        platform::sdl::turn_sprite(*sprite, *target, turn);
        benchmark::ClobberMemory();
        turn.degrees += 7.1;
    }
}
BENCHMARK(BM_TurnWheel_Ours)->Unit(benchmark::kMicrosecond);

}  // namespace
