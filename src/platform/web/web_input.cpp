/*
 * Turns browser callbacks into a queue of input events that the game empties with take(). Touch
 * and mouse both end in press, move and lift, which share one pointer position and one down flag,
 * so the game sees a single pointer. Positions are scaled from CSS pixels by the sizes fit_canvas
 * last stored, and a change of size is kept as a flag rather than queued. Visibility goes past the
 * queue as a state that hidden() reads.
 */
#include "platform/web/web_input.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace platform::web {
namespace {

// clang-format off
// Rows the pictures can fill (0 while the page does not know); a test of the old drawing may
// ask for every device pixel.
EM_JS(double, page_tallest_px, (), {
    const page = window.poppoPage;
    return page && page.canvas && !window.poppoFullRatio ? page.canvas.tallestPx || 0 : 0;
});
EM_JS(int, page_upright, (), { return window.poppoPage && window.poppoPage.upright ? 1 : 0; });
// The canvas may be drawn on by a worker, which then owns its size.
EM_JS(void, page_canvas_size, (int width, int height), {
    window.poppoPage.canvas.resize(width, height);
});
// clang-format on

}  // namespace

// The canvas is fitted before the callbacks are set, so that the first pointer position is already
// scaled by real sizes. The browser keeps `this` and the selector is kept as a bare pointer, so
// the object must stay where it is and the selector's text must outlive it.
WebInput::WebInput(const char* canvas) : canvas_(canvas) {
    fit_canvas();
    emscripten_set_touchstart_callback(canvas_, this, EM_FALSE, &WebInput::on_touch);
    emscripten_set_touchmove_callback(canvas_, this, EM_FALSE, &WebInput::on_touch);
    emscripten_set_touchend_callback(canvas_, this, EM_FALSE, &WebInput::on_touch);
    emscripten_set_touchcancel_callback(canvas_, this, EM_FALSE, &WebInput::on_touch);
    emscripten_set_mousedown_callback(canvas_, this, EM_FALSE, &WebInput::on_mouse);
    // Moves and the button coming up count wherever the mouse has gone meanwhile.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                      &WebInput::on_mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    &WebInput::on_mouse);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                   &WebInput::on_resize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebInput::on_visibility);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                  &WebInput::on_focus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                 &WebInput::on_focus);
    // The callback reports changes only, so a page that is already hidden at the start has to be
    // asked.
    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) {
        hidden_ = visibility.hidden != 0;
    }
}

WebInput::~WebInput() {
    // This takes away every listener set through Emscripten's HTML5 interface in the whole
    // program, not just the ones set here.
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::fit_canvas() {
    double css_w = 0;
    double css_h = 0;
    // A canvas without a measurable box keeps its earlier sizes. The stored CSS sizes are
    // therefore never below 1, and to_screen can divide by them.
    if (emscripten_get_element_css_size(canvas_, &css_w, &css_h) != EMSCRIPTEN_RESULT_SUCCESS ||
        css_w < 1 || css_h < 1) {
        return;
    }
    // The buffer is as sharp as the screen, the eye or the pictures, whichever is least (never
    // below one pixel a CSS pixel); the page scales it up smoothly. Filling more pixels than
    // those hold costs frames and shows nothing more.
    tallest_px_ = page_tallest_px();
    double ratio = emscripten_get_device_pixel_ratio();
    // With a device ratio of 3, a box 400 CSS pixels high and a limit of 720 rows, the choice is
    // between 3, 2 and 1.8, so the buffer gets 720 rows. While the limit is 0 the device ratio is
    // used as it is.
    if (tallest_px_ > 0) {
        ratio = std::min({ratio, kSharpestRatio, std::max(1.0, tallest_px_ / css_h)});
    }
    const int w = std::max(1, static_cast<int>(std::lround(css_w * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(css_h * ratio)));
    const bool css_changed = css_w != css_width_ || css_h != css_height_;
    css_width_ = css_w;
    css_height_ = css_h;
    // The box can change while the buffer does not: with a limit of 720 rows and a device ratio of
    // 3, 800 by 400 and 900 by 450 both give 1440 by 720, but pixel_ratio() falls from 1.8 to 1.6,
    // which the game must hear about.
    if (css_changed) {
        resized_ = true;
    }
    if (w != width_px_ || h != height_px_) {
        page_canvas_size(w, h);
        width_px_ = w;
        height_px_ = h;
        resized_ = true;
    }
}

// CSS rows count down from the top and screen rows up from the bottom, hence the subtraction. In a
// box of 400 by 200 with a buffer of 800 by 400, the point (100, 50) becomes (200, 300).
engine::Vec2 WebInput::to_screen(double css_x, double css_y) const {
    const double x = css_x * width_px_ / css_width_;
    const double y = css_y * height_px_ / css_height_;
    return {static_cast<float>(x), static_cast<float>(height_px_ - y)};
}

double WebInput::now() {
    return emscripten_get_now() / 1000.0;
}

void WebInput::record_pointer() {
    events_.push_back(engine::InputEvent::pointer(now(), pointer_, down_));
}

void WebInput::press(double css_x, double css_y) {
    pointer_ = to_screen(css_x, css_y);
    down_ = true;
    record_pointer();
}

void WebInput::move(double css_x, double css_y) {
    // A mouse moving with no button held gives no events.
    if (down_) {
        pointer_ = to_screen(css_x, css_y);
        record_pointer();
    }
}

void WebInput::lift(double css_x, double css_y) {
    // The button's release is heard from the whole window, so it may belong to a press that never
    // began on the canvas.
    if (!down_) {
        return;
    }
    pointer_ = to_screen(css_x, css_y);
    down_ = false;
    record_pointer();
}

bool WebInput::hidden() const {
    return hidden_ || page_upright() != 0;
}

std::vector<engine::InputEvent> WebInput::take() {
    // The page's limit can change without a resize event, so it is compared once per take.
    if (page_tallest_px() != tallest_px_) {
        fit_canvas();
    }
    std::vector<engine::InputEvent> taken;
    // However often the size changed, one event carries the latest. The flag starts out true, so
    // the first call reports the size too.
    if (resized_) {
        taken.push_back(engine::InputEvent::viewport(now(), width_px_, height_px_, pixel_ratio()));
        resized_ = false;
    }
    taken.insert(taken.end(), events_.begin(), events_.end());
    events_.clear();
    return taken;
}

EM_BOOL WebInput::on_touch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that are down but have nothing to do with this event.
        if (!touch.isChanged) {
            continue;
        }
        const double x = static_cast<double>(touch.targetX);
        const double y = static_cast<double>(touch.targetY);
        // A second finger finds finger_ taken and matches no identifier, so it is passed over
        // until the first one lifts. A cancelled touch ends like a lift, or the pointer would stay
        // down.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !input.finger_) {
            input.finger_ = touch.identifier;
            input.press(x, y);
        } else if (input.finger_ && *input.finger_ == touch.identifier) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                input.move(x, y);
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                input.lift(x, y);
                input.finger_.reset();
            }
        }
    }
    // Handled here: the browser neither scrolls nor sends the same tap again as a mouse click.
    return EM_TRUE;
}

EM_BOOL WebInput::on_mouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    // While a finger is the pointer, the mouse must not move or lift it. Move events report button
    // 0, so they pass this test.
    if (input.finger_ || event->button != 0) {
        return EM_FALSE;
    }
    const auto x = static_cast<double>(event->targetX);
    const auto y = static_cast<double>(event->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            input.press(x, y);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            input.move(x, y);
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            input.lift(x, y);
            return EM_FALSE;
        default:
            return EM_FALSE;
    }
}

EM_BOOL WebInput::on_resize(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebInput*>(self)->fit_canvas();
    return EM_FALSE;
}

EM_BOOL WebInput::on_visibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebInput*>(self)->hidden_ = event->hidden != 0;
    return EM_FALSE;
}

EM_BOOL WebInput::on_focus(int type, const EmscriptenFocusEvent*, void* self) {
    // Focus joins the same queue as the pointer, which keeps the order in which the two happened.
    static_cast<WebInput*>(self)->events_.push_back(
        engine::InputEvent::focus(now(), type == EMSCRIPTEN_EVENT_FOCUS));
    return EM_FALSE;
}

}  // namespace platform::web
