#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_runs.h"
#include "platform/sdl/turned_sprite.h"

namespace {

using platform::sdl::SurfacePtr;
using platform::sdl::Turn;

Uint32* row_of(SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

struct Turned {
    int drawn = 0;     // pixels either changed
    int differ = 0;    // pixels that differ from SDL's
    int furthest = 0;  // the largest difference of one byte
};

// Turns the same sprite with SDL's software renderer and with ours onto the same screen, and
// says how far the two differ.
Turned compare_with_sdl(const SDL_Surface& made, Uint32 sprite_format, Uint32 screen_format,
                        const Turn& turn, std::mt19937& random) {
    constexpr int kScreen = 160;
    SurfacePtr sprite(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&made), sprite_format, 0));
    SurfacePtr sdls(SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, screen_format));
    for (int y = 0; y < kScreen; ++y) {
        for (int x = 0; x < kScreen; ++x) {
            row_of(*sdls, y)[x] = static_cast<Uint32>(random());
        }
    }
    SurfacePtr ours(SDL_ConvertSurfaceFormat(sdls.get(), screen_format, 0));
    SurfacePtr before(SDL_ConvertSurfaceFormat(sdls.get(), screen_format, 0));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sprite.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_FRect at{static_cast<float>(turn.left), static_cast<float>(turn.top),
                       static_cast<float>(sprite->w), static_cast<float>(sprite->h)};
    SDL_RenderCopyExF(renderer, texture, nullptr, &at, turn.degrees, &turn.pivot, SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    platform::sdl::turn_sprite(*sprite, *ours, turn);

    Turned out;
    for (int y = 0; y < kScreen; ++y) {
        for (int x = 0; x < kScreen; ++x) {
            const Uint32 sdl = row_of(*sdls, y)[x];
            const Uint32 our = row_of(*ours, y)[x];
            const Uint32 was = row_of(*before, y)[x];
            out.drawn += sdl != was || our != was ? 1 : 0;
            out.differ += sdl != our ? 1 : 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int a = static_cast<int>((sdl >> shift) & 0xff);
                const int b = static_cast<int>((our >> shift) & 0xff);
                out.furthest = std::max(out.furthest, std::abs(a - b));
            }
        }
    }
    return out;
}

// Turned sprites look as SDL draws them: the same smoothing, edges and blending, on screens with
// and without an alpha channel, at any angle and pivot. Only the last bit of a pixel's place on
// the sprite may differ from SDL's, so on a large sprite a pixel in a few hundred is one level off.
TEST(TurnSprite, DrawsWhatSdlsSmoothTurningDraws) {
    std::mt19937 random(7);
    const std::vector<std::pair<Uint32, Uint32>> layouts = {
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888},
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
        {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888}};
    struct Case {
        int width;
        int height;
        SDL_FPoint pivot;
        double degrees;
        int left;
        int top;
    };
    const std::vector<Case> cases = {
        {90, 90, {45, 45}, -17.3, 30, 30},   {90, 90, {45, 45}, -733.9, 30, 30},
        {56, 56, {28, 28}, 123.45, -20, 50}, {31, 47, {12.25f, 40.5f}, 201.0, 100, 90},
        {64, 20, {0, 0}, 45.0, 60, 10},      {17, 60, {8.5f, 30}, -359.99, 120, 80},
        {40, 40, {20, 20}, 0.01, 10, 10},    {120, 9, {119, 4.5f}, 300.7, 20, 70}};
    for (const auto& [sprite_format, screen_format] : layouts) {
        ASSERT_TRUE(platform::sdl::copies_directly(sprite_format, screen_format));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(screen_format)) + " " +
                         std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                         std::to_string(c.degrees) + " degrees");
            // Transparent pixels keep a colour of their own, which smoothing reads.
            SurfacePtr made(
                SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888));
            for (int y = 0; y < c.height; ++y) {
                for (int x = 0; x < c.width; ++x) {
                    const Uint32 kind = random() % 4;
                    const Uint32 alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
                    row_of(*made, y)[x] = alpha << 24 | (static_cast<Uint32>(random()) & 0xFFFFFF);
                }
            }
            const Turn turn{c.left, c.top, c.pivot, c.degrees};
            const Turned turned =
                compare_with_sdl(*made, sprite_format, screen_format, turn, random);
            EXPECT_GT(turned.drawn, c.width * c.height / 2);
            EXPECT_LE(turned.furthest, 1);
            EXPECT_LE(turned.differ * 100, turned.drawn) << turned.differ << " of " << turned.drawn;
        }
    }
}

TEST(TurnSprite, LeavesWholeQuarterTurnsToSdl) {
    for (const double degrees : {0.0, 90.0, -180.0, 270.0, 720.0}) {
        EXPECT_FALSE(platform::sdl::turns_by_us(degrees)) << degrees;
    }
    for (const double degrees : {0.5, 89.999, -45.0, 1000.0}) {
        EXPECT_TRUE(platform::sdl::turns_by_us(degrees)) << degrees;
    }
}

}  // namespace
