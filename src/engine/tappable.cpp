/*
 * Tests a world point against an upright box that follows its object's position and scale, edges
 * included.
 */
#include "engine/tappable.h"

#include <cmath>

#include "engine/game_object.h"

namespace engine {

bool Tappable::contains(Vec2 world) const {
    const GameObject& owner = object();
    const Vec3 centre = owner.local_to_world({offset.x, offset.y, 0});
    const Vec3 scale = owner.world_scale();
    // A mirrored object's negative scale would otherwise make the box unhittable.
    const float half_w = std::abs(half_size.x * scale.x);
    const float half_h = std::abs(half_size.y * scale.y);
    return std::abs(world.x - centre.x) <= half_w && std::abs(world.y - centre.y) <= half_h;
}

}  // namespace engine
