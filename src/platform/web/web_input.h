#pragma once

#include <emscripten/html5.h>

#include <optional>
#include <vector>

#include "engine/math.h"

namespace engine {
class Runtime;
}

namespace platform::web {

// Touch, mouse, size, visibility and focus of the page's canvas, gathered between frames and
// handed to the runtime once per frame. The first finger down is the pointer until it lifts;
// a tap that starts and ends between two frames still shows as a press in one frame and a
// release in the next.
class WebInput {
  public:
    // `canvas` is a CSS selector ("#canvas"). Sizes the canvas to fill its box at the device's
    // pixel ratio.
    explicit WebInput(const char* canvas);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;
    ~WebInput();

    void apply(engine::Runtime& runtime);
    int width_px() const { return width_px_; }
    int height_px() const { return height_px_; }
    bool hidden() const { return hidden_; }

  private:
    static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL on_resize(int type, const EmscriptenUiEvent* event, void* self);
    static EM_BOOL on_visibility(int type, const EmscriptenVisibilityChangeEvent* event,
                                 void* self);
    static EM_BOOL on_focus(int type, const EmscriptenFocusEvent* event, void* self);

    void fit_canvas();
    void press(double css_x, double css_y);
    void move(double css_x, double css_y);
    void lift(double css_x, double css_y);
    engine::Vec2 to_screen(double css_x, double css_y) const;

    const char* canvas_;
    int width_px_ = 1;
    int height_px_ = 1;
    double css_width_ = 1;
    double css_height_ = 1;
    bool resized_ = true;
    bool hidden_ = false;
    std::vector<bool> focus_changes_;

    engine::Vec2 pointer_;
    bool down_ = false;
    // Down and up again before the runtime saw the press: the release waits one frame.
    bool release_waiting_ = false;
    bool press_seen_ = false;
    std::optional<long> finger_;
};

}  // namespace platform::web
