#pragma once

#include <emscripten/html5.h>

#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace platform::web {

// Touch, mouse, size, visibility and focus of the page's canvas, recorded as input events with
// the moment they happened, and taken once per frame. The first finger down is the pointer until
// it lifts.
class WebInput {
  public:
    // A CSS pixel is about a 150th of an inch on phones and tablets; an eye at arm's length
    // tells apart some 300 dots an inch.
    static constexpr double kSharpestRatio = 2;

    // `canvas` is a CSS selector ("#canvas"). Sizes the canvas to fill its box at the device's
    // pixel ratio.
    explicit WebInput(const char* canvas);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;
    ~WebInput();

    // Seconds on the clock the events are stamped with.
    static double now();
    // What happened since the last call, oldest first; the canvas's size comes first of all.
    std::vector<engine::InputEvent> take();
    int width_px() const { return width_px_; }
    int height_px() const { return height_px_; }
    // Canvas pixels per CSS pixel of the page, which is what a finger's size is known in.
    float pixel_ratio() const {
        return css_height_ > 0 ? static_cast<float>(height_px_ / css_height_) : 1.0f;
    }
    // Hidden, or held upright: the ride waits behind the picture that asks to turn the phone.
    bool hidden() const;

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
    void record_pointer();

    const char* canvas_;
    int width_px_ = 1;
    int height_px_ = 1;
    double tallest_px_ = 0;  // the page's limit on the drawing buffer's rows when last fitted
    double css_width_ = 1;
    double css_height_ = 1;
    bool resized_ = true;
    bool hidden_ = false;
    std::vector<engine::InputEvent> events_;

    engine::Vec2 pointer_;
    bool down_ = false;
    std::optional<long> finger_;
};

}  // namespace platform::web
