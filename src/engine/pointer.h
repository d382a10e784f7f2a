#pragma once

#include "engine/math.h"

namespace engine {

// Mouse or first touch, in screen pixels with the origin at the bottom left.
struct Pointer {
    Vec2 position;
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame

    // Called by the platform once per frame with the current state.
    void update(Vec2 at, bool down) {
        pressed = down && !held;
        released = !down && held;
        held = down;
        position = at;
    }
};

}  // namespace engine
