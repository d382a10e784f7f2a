#include "platform/sdl/window.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/runtime.h"

namespace platform::sdl {
namespace {

// OpenGL drawn by the processor: several threads filling pixels, slower than SDL's own software
// renderer, which the painter is tuned for.
bool software_gl() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string != nullptr ? get_string(kGlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "Software", "SWR"};
    return std::ranges::any_of(kSoftware, [&](std::string_view word) {
        return text.find(word) != std::string_view::npos;
    });
}

// Without a graphics device node, any OpenGL would be drawn by the processor; asking for it
// would load a whole compiler and its threads before falling back anyway.
bool has_graphics_device() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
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

RendererPtr make_renderer(SDL_Window& window) {
    RendererPtr renderer;
    if (has_graphics_device()) {
        renderer.reset(
            SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
            std::string_view(info.name).starts_with("opengl") && software_gl()) {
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

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                      flags));
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    RendererPtr renderer = make_renderer(*window);
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    std::unique_ptr<Window> made(new Window(std::move(window), std::move(renderer), vsync));
    made->refresh_size(nullptr);
    return made;
}

Window::Window(WindowPtr window, RendererPtr renderer, bool vsync)
    : window_(std::move(window)), renderer_(std::move(renderer)), vsync_(vsync) {}

void Window::refresh_size(engine::Runtime* runtime) {
    SDL_GetRendererOutputSize(renderer_.get(), &width_px_, &height_px_);
    if (runtime != nullptr) {
        runtime->set_viewport(width_px_, height_px_);
    }
}

engine::Vec2 Window::from_window_points(float x, float y) const {
    int points_w = 1;
    int points_h = 1;
    SDL_GetWindowSize(window_.get(), &points_w, &points_h);
    const float sx = static_cast<float>(width_px_) / static_cast<float>(std::max(points_w, 1));
    const float sy = static_cast<float>(height_px_) / static_cast<float>(std::max(points_h, 1));
    return {x * sx, static_cast<float>(height_px_) - y * sy};
}

bool Window::pump(engine::Runtime& runtime) {
    bool open = true;
    bool pointer_changed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        refresh_size(&runtime);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        runtime.focus_changed(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        runtime.focus_changed(false);
                        break;
                    default:
                        break;
                }
                break;
            // Touches also arrive as mouse events; those are skipped so a finger counts once.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT) {
                    pointer_ = from_window_points(static_cast<float>(event.button.x),
                                                  static_cast<float>(event.button.y));
                    pointer_down_ = event.type == SDL_MOUSEBUTTONDOWN;
                    pointer_changed = true;
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    pointer_ = from_window_points(static_cast<float>(event.motion.x),
                                                  static_cast<float>(event.motion.y));
                    pointer_changed = true;
                }
                break;
            case SDL_FINGERDOWN:
                if (!finger_) {
                    finger_ = event.tfinger.fingerId;
                    pointer_ = {event.tfinger.x * static_cast<float>(width_px_),
                                (1 - event.tfinger.y) * static_cast<float>(height_px_)};
                    pointer_down_ = true;
                    pointer_changed = true;
                }
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (finger_ && *finger_ == event.tfinger.fingerId) {
                    pointer_ = {event.tfinger.x * static_cast<float>(width_px_),
                                (1 - event.tfinger.y) * static_cast<float>(height_px_)};
                    if (event.type == SDL_FINGERUP) {
                        finger_.reset();
                        pointer_down_ = false;
                    }
                    pointer_changed = true;
                }
                break;
            default:
                break;
        }
    }
    if (pointer_changed) {
        runtime.set_pointer(pointer_, pointer_down_);
    }
    return open;
}

bool Window::hidden() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::wait(int ms) const {
    SDL_WaitEventTimeout(nullptr, ms);
}

void Window::present(double min_frame_seconds) {
    SDL_RenderPresent(renderer_.get());
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (presented_at_ != 0) {
        const double spent = static_cast<double>(now - presented_at_) / frequency;
        const double left = min_frame_seconds - spent;
        if (left > 0.001) {
            SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    presented_at_ = SDL_GetPerformanceCounter();
}

float Window::frame_time(float fallback) {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const std::uint64_t last = last_tick_;
    last_tick_ = now;
    if (last == 0) {
        return fallback;
    }
    return static_cast<float>(static_cast<double>(now - last) /
                              static_cast<double>(SDL_GetPerformanceFrequency()));
}

}  // namespace platform::sdl
