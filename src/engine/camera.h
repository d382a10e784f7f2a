#pragma once

#include "engine/math.h"

namespace engine {

// Orthographic camera centred at (0, 0) at z = -10: sees y from -5 to 5 and x as wide as the
// window's aspect allows, and draws what lies between z = -9.7 and z = 1000.
class Camera {
  public:
    static constexpr float kHalfHeight = 5.0f;
    static constexpr float kNearZ = -9.7f;
    static constexpr float kFarZ = 1000.0f;

    void set_viewport(int width_px, int height_px);
    // Drawn pixels per CSS pixel (the browser's measure of what a finger covers); 1 on a desktop.
    void set_pixel_ratio(float drawn_per_css_pixel);
    int width_px() const { return width_px_; }
    int height_px() const { return height_px_; }
    float aspect() const { return static_cast<float>(width_px_) / static_cast<float>(height_px_); }
    float half_width() const { return kHalfHeight * aspect(); }
    float pixels_per_unit() const { return static_cast<float>(height_px_) / (2 * kHalfHeight); }
    float pixel_ratio() const { return pixel_ratio_; }
    float css_pixels_per_unit() const { return pixels_per_unit() / pixel_ratio_; }

    static bool sees_depth(float z) { return z >= kNearZ && z <= kFarZ; }
    // Pixels from the bottom left.
    Vec2 world_to_screen(Vec2 world) const;
    Vec2 screen_to_world(Vec2 screen) const;

  private:
    int width_px_ = 1280;
    int height_px_ = 720;
    float pixel_ratio_ = 1;
};

}  // namespace engine
