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
    int width_px() const { return width_px_; }
    int height_px() const { return height_px_; }
    float aspect() const { return static_cast<float>(width_px_) / static_cast<float>(height_px_); }
    float half_width() const { return kHalfHeight * aspect(); }
    float pixels_per_unit() const { return static_cast<float>(height_px_) / (2 * kHalfHeight); }

    static bool sees_depth(float z) { return z >= kNearZ && z <= kFarZ; }
    // Pixels from the bottom left.
    Vec2 world_to_screen(Vec2 world) const;
    Vec2 screen_to_world(Vec2 screen) const;

  private:
    int width_px_ = 1280;
    int height_px_ = 720;
};

}  // namespace engine
