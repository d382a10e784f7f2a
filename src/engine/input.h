#pragma once

#include "engine/math.h"

namespace engine {

// One thing that happened on the host, as data: the window (or the browser tab) records these
// with the time they happened, and the frame loop hands each to the runtime in the fixed step
// that covers that time.
struct InputEvent {
    enum class Kind {
        pointer,   // mouse or first finger moved, went down or came up
        focus,     // the game gained or lost the focus
        viewport,  // the drawable area changed size
    };

    Kind kind = Kind::pointer;
    double at = 0;  // seconds on the host's clock
    Vec2 position;  // pointer: screen pixels from the bottom left
    bool down = false;
    bool focused = false;
    int width_px = 0;
    int height_px = 0;
    float pixel_ratio = 1;  // viewport: drawn pixels per CSS pixel

    static InputEvent pointer(double at, Vec2 position, bool down) {
        InputEvent event;
        event.kind = Kind::pointer;
        event.at = at;
        event.position = position;
        event.down = down;
        return event;
    }
    static InputEvent focus(double at, bool focused) {
        InputEvent event;
        event.kind = Kind::focus;
        event.at = at;
        event.focused = focused;
        return event;
    }
    static InputEvent viewport(double at, int width_px, int height_px, float pixel_ratio = 1) {
        InputEvent event;
        event.kind = Kind::viewport;
        event.at = at;
        event.width_px = width_px;
        event.height_px = height_px;
        event.pixel_ratio = pixel_ratio;
        return event;
    }
};

}  // namespace engine
