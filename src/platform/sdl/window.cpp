/*
 * Opens a window with a renderer and turns SDL's events into the engine's input events. `open`
 * tries an accelerated renderer where a graphics device exists and otherwise falls back to
 * software; `poll` then drains the waiting events, and `present` shows a frame and paces the next.
 * The size in pixels that `refresh_size` keeps scales pointer positions, so it is renewed before a
 * size event is passed on. `windowed_` keeps the last geometry outside fullscreen, which
 * `geometry` reports while the window fills the screen.
 */
#include "platform/sdl/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::sdl {
namespace {

// OpenGL drawn by the processor: several threads filling pixels, slower than SDL's own software
// renderer, which the painter is tuned for.
bool software_gl() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // The name can only be asked for while an OpenGL context is current, which is why
    // `make_renderer` calls this after it has made an OpenGL renderer. With no function or no name
    // the answer is false, and the renderer is kept.
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string != nullptr ? get_string(kGlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "Software", "SWR"};
    // A word may stand anywhere in the name, in exactly this case, as drivers add versions and
    // other details around it.
    return std::ranges::any_of(kSoftware, [&](std::string_view word) {
        return text.find(word) != std::string_view::npos;
    });
}

// Without a graphics device node, any OpenGL would be drawn by the processor; asking for it
// would load a whole compiler and its threads before falling back anyway.
bool has_graphics_device() {
    std::error_code error;
    // With the error code, a missing or unreadable directory gives an empty walk instead of an
    // exception, so the answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        // Matches names such as `renderD128` or `card0`.
        if (name.starts_with("renderD") || name.starts_with("card")) {
            return true;
        }
    }
    return false;
}

RendererPtr software_renderer(SDL_Window& window) {
    // The software renderer must present through the window's own surface, not through a
    // hidden OpenGL texture, or the processor-drawn OpenGL comes back in by the side door.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererPtr(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
}

// Tries an accelerated renderer, then the software one, then whatever SDL picks itself. The hint
// `software_renderer` sets is not undone, so it also holds for the last try.
RendererPtr make_renderer(SDL_Window& window) {
    RendererPtr renderer;
    if (has_graphics_device()) {
        renderer.reset(
            SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
            std::string_view(info.name).starts_with("opengl") && software_gl()) {
            // The renderer must go before the next is made, as SDL allows a window only one.
            renderer.reset();
        }
    }
    if (!renderer) {
        renderer = software_renderer(window);
    }
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(&window, -1, 0));
    }
    return renderer;
}

// SDL's event timestamps and `SDL_GetTicks` count the same milliseconds, so event times and `now`
// can be compared: 1500 ticks are 1.5 seconds.
double seconds_of(Uint32 ticks) {
    return static_cast<double>(ticks) / 1000.0;
}

}  // namespace

// Any overlap is enough: a window at x = -700, 800 wide, still shows 100 columns on a screen that
// begins at 0. If SDL cannot count the screens, the number is negative, the loop does not run and
// the answer is false.
bool on_some_screen(SDL_Rect place) {
    const int screens = SDL_GetNumVideoDisplays();
    for (int i = 0; i < screens; ++i) {
        SDL_Rect bounds{};
        SDL_Rect overlap{};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&place, &bounds, &overlap)) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    int x = static_cast<int>(SDL_WINDOWPOS_CENTERED);
    int y = static_cast<int>(SDL_WINDOWPOS_CENTERED);
    // A remembered position may belong to a screen that is no longer connected; the window is then
    // centred.
    if (options.position &&
        on_some_screen({options.position->x, options.position->y, options.width, options.height})) {
        x = options.position->x;
        y = options.position->y;
    }
    WindowPtr window(
        SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags));
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!options.icon.empty()) {
        // An icon that fails to load is passed over, and the window opens without it.
        if (const SurfacePtr icon(IMG_Load(options.icon.c_str())); icon) {
            SDL_SetWindowIcon(window.get(), icon.get());
        }
    }
    RendererPtr renderer = make_renderer(*window);
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // Asked of the finished renderer, since the fallbacks do not request vsync.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    std::unique_ptr<Window> made(new Window(std::move(window), std::move(renderer), vsync));
    made->refresh_size();
    // Set from the options first, since a window opened in fullscreen has no windowed geometry to
    // measure and `geometry` answers from this field. A window that opens normally then takes the
    // place SDL really gave it.
    made->windowed_ = {x, y, options.width, options.height, false};
    if (!options.fullscreen) {
        made->windowed_ = made->geometry();
    }
    made->keep_screen_awake();
    return made;
}

Window::Window(WindowPtr window, RendererPtr renderer, bool vsync)
    : window_(std::move(window)), renderer_(std::move(renderer)), vsync_(vsync) {}

void Window::set_title(const std::string& title) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

double Window::now() {
    return seconds_of(SDL_GetTicks());
}

void Window::refresh_size() {
    SDL_GetRendererOutputSize(renderer_.get(), &width_px_, &height_px_);
}

// Mouse events come in window points with y down, while the engine gets pixels with y up. In a
// window of 800 by 600 points with 1600 by 1200 pixels, (100, 50) becomes (200, 1100). The lower
// bound of 1 keeps a window of no size from dividing by zero.
engine::Vec2 Window::from_window_points(float x, float y) const {
    int points_w = 1;
    int points_h = 1;
    SDL_GetWindowSize(window_.get(), &points_w, &points_h);
    const float sx = static_cast<float>(width_px_) / static_cast<float>(std::max(points_w, 1));
    const float sy = static_cast<float>(height_px_) / static_cast<float>(std::max(points_h, 1));
    return {x * sx, static_cast<float>(height_px_) - y * sy};
}

void Window::show_pointer(bool shown) {
    if (shown != pointer_shown_) {
        pointer_shown_ = shown;
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    }
}

// The screen stays on while the game plays in front, and may sleep while it is hidden or behind.
void Window::keep_screen_awake() {
    if (focused_ && !hidden()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::on_window_event(const SDL_WindowEvent& event, WindowEvents& out) {
    const double at = seconds_of(event.timestamp);
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            refresh_size();
            out.input.push_back(engine::InputEvent::viewport(at, width_px_, height_px_));
            // Fullscreen sizes are not stored, or leaving fullscreen would lose the windowed size.
            if (!fullscreen()) {
                windowed_ = geometry();
            }
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (!fullscreen()) {
                windowed_ = geometry();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            out.input.push_back(engine::InputEvent::focus(at, focused_));
            break;
        default:
            break;
    }
    // Runs after every window event, since minimising, hiding and restoring change the answer too
    // but have no case above.
    keep_screen_awake();
}

void Window::on_key(const SDL_KeyboardEvent& event, WindowEvents& out) {
    // A held key sends repeats, which would flip fullscreen back and forth.
    if (event.repeat != 0) {
        return;
    }
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_F11) {
        toggle_fullscreen();
    } else if (key == SDLK_q && (event.keysym.mod & KMOD_CTRL) != 0) {
        out.quit = true;
    }
}

WindowEvents Window::poll() {
    WindowEvents out;
    bool down = false;  // the button as the events so far leave it
    SDL_Event event;
    // Reads `down` when called, so each case updates the button before it reports the position.
    const auto pointer = [&](double at, engine::Vec2 position) {
        out.input.push_back(engine::InputEvent::pointer(at, position, down));
    };
    // Carried over from the last call, so that motion during a drag still counts as pressed when
    // the press came in an earlier poll.
    down = pointer_down_;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                on_window_event(event.window, out);
                break;
            case SDL_KEYDOWN:
                on_key(event.key, out);
                break;
            // Touches also arrive as mouse events; those are skipped so a finger counts once.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT) {
                    down = event.type == SDL_MOUSEBUTTONDOWN;
                    pointer(seconds_of(event.button.timestamp),
                            from_window_points(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    show_pointer(true);
                    pointer(seconds_of(event.motion.timestamp),
                            from_window_points(static_cast<float>(event.motion.x),
                                               static_cast<float>(event.motion.y)));
                }
                break;
            case SDL_FINGERDOWN:
                show_pointer(false);
                // Only the first finger steers; others are ignored until it lifts, so a second
                // touch cannot make the pointer jump.
                if (!finger_) {
                    finger_ = event.tfinger.fingerId;
                    down = true;
                    // Finger positions are fractions of the window with y down, so they scale by
                    // the pixel size directly: y = 0.25 in a height of 1200 gives 900 from the
                    // bottom.
                    pointer(seconds_of(event.tfinger.timestamp),
                            {event.tfinger.x * static_cast<float>(width_px_),
                             (1 - event.tfinger.y) * static_cast<float>(height_px_)});
                }
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (finger_ && *finger_ == event.tfinger.fingerId) {
                    // The release is reported too, with the button up at the place where the
                    // finger left.
                    if (event.type == SDL_FINGERUP) {
                        finger_.reset();
                        down = false;
                    }
                    pointer(seconds_of(event.tfinger.timestamp),
                            {event.tfinger.x * static_cast<float>(width_px_),
                             (1 - event.tfinger.y) * static_cast<float>(height_px_)});
                }
                break;
            default:
                break;
        }
    }
    pointer_down_ = down;
    return out;
}

bool Window::hidden() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::fullscreen() const {
    // The mask includes SDL's plain fullscreen bit, so either kind of fullscreen counts.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::toggle_fullscreen() {
    const bool going_full = !fullscreen();
    if (going_full) {
        // Measured before the switch: once in fullscreen, `geometry` gives back this stored value
        // instead of measuring.
        windowed_ = geometry();
    }
    SDL_SetWindowFullscreen(window_.get(), going_full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    refresh_size();
}

WindowGeometry Window::geometry() const {
    if (fullscreen()) {
        WindowGeometry kept = windowed_;
        kept.fullscreen = true;
        return kept;
    }
    WindowGeometry now;
    SDL_GetWindowPosition(window_.get(), &now.x, &now.y);
    SDL_GetWindowSize(window_.get(), &now.width, &now.height);
    return now;
}

// Sleeps at least one millisecond, even for zero or negative seconds; 0.0101 seconds become 11
// milliseconds.
void Window::wait(double seconds) const {
    // Rounded up: the clock counts whole milliseconds, and waking early would only spin.
    SDL_Delay(static_cast<Uint32>(std::max(1.0, std::ceil(seconds * 1000.0))));
}

void Window::present(double min_frame_seconds) {
    SDL_RenderPresent(renderer_.get());
    pace(min_frame_seconds);
}

void Window::pace(double min_frame_seconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Zero means no frame has been paced yet, so the first one is not held back.
    if (paced_at_ != 0) {
        const double spent = static_cast<double>(now - paced_at_) / frequency;
        const double left = min_frame_seconds - spent;
        if (left > 0.001) {
            // Cut to whole milliseconds, so this asks for no more than is left: with 16.6 ms
            // wanted and 10 spent, it sleeps 6.
            SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    // Read again after the sleep, so the next frame's time counts from here and leaves the sleep
    // out.
    paced_at_ = SDL_GetPerformanceCounter();
}

}  // namespace platform::sdl
