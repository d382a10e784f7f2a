/*
 * Converts between world units and pixels, using one scale for both axes.
 */
#include "engine/camera.h"

#include <algorithm>

namespace engine {

void Camera::set_viewport(int width_px, int height_px) {
    // Keeps the height from being zero, which aspect() divides by.
    width_px_ = std::max(1, width_px);
    height_px_ = std::max(1, height_px);
}

Vec2 Camera::world_to_screen(Vec2 world) const {
    // At 1280x720 this is 72, so world (0, 0) lands on (640, 360).
    const float ppu = pixels_per_unit();
    return {(world.x + half_width()) * ppu, (world.y + kHalfHeight) * ppu};
}

Vec2 Camera::screen_to_world(Vec2 screen) const {
    const float ppu = pixels_per_unit();
    return {screen.x / ppu - half_width(), screen.y / ppu - kHalfHeight};
}

}  // namespace engine
