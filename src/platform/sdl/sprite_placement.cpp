/*
 * Turns a sprite's world anchor, scale and tint into the unrounded pixel rectangle, pivot and
 * colour bytes that drawing takes.
 */
#include "platform/sdl/sprite_placement.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

Uint8 to_byte(float value) {
    // Clamping first keeps the cast in range: 1.5 gives 255, and 0.5 gives 127.5, rounded to 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SpritePlacement place_sprite(const engine::Camera& camera, const engine::SpriteFrame& frame,
                             engine::Vec2 anchor, engine::Vec2 scale) {
    const float ppu = camera.pixels_per_unit();
    // A negative scale only mirrors, so sizes use its magnitude.
    const float width = frame.size.x * std::abs(scale.x) * ppu;
    const float height = frame.size.y * std::abs(scale.y) * ppu;
    const engine::Vec2 on_screen = camera.world_to_screen(anchor);
    const float x = on_screen.x;
    const float y = static_cast<float>(camera.height_px()) - on_screen.y;  // SDL counts down
    const bool mirror_x = scale.x < 0;
    const bool mirror_y = scale.y < 0;
    // A mirrored picture mirrors its pivot.
    const SDL_FPoint pivot{(mirror_x ? 1 - frame.pivot.x : frame.pivot.x) * width,
                           (mirror_y ? 1 - frame.pivot.y : frame.pivot.y) * height};
    // The anchor stays put under mirroring: with width 100 and pivot.x 0.25, the left edge moves
    // from x - 25 to x - 75.
    return {{x - pivot.x, y - pivot.y, width, height}, pivot, mirror_x, mirror_y};
}

SDL_Color modulation(const engine::Color& tint, float alpha) {
    return {to_byte(tint.r), to_byte(tint.g), to_byte(tint.b), to_byte(alpha * tint.a)};
}

}  // namespace platform::sdl
