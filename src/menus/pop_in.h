#pragma once

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Scene;
}  // namespace engine

// The bounce with which menus and popups arrive, bound to the life of the object it moves.
namespace menus {

// To `overshoot` in 0.1 s (out-back), then to `rest` in 0.6 s (out-elastic).
void pop_in(engine::Scene& scene, engine::ObjectHandle object, engine::Vec3 overshoot,
            engine::Vec3 rest);
// The same on x and y side by side; depth untouched.
void pop_in_xy(engine::Scene& scene, engine::ObjectHandle object);

}  // namespace menus
