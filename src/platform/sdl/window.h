#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"
#include "platform/sdl/sdl_handles.h"

namespace engine {
class Runtime;
}

namespace platform::sdl {

struct WindowOptions {
    std::string title = "Poppo";
    int width = 1280;  // in the desktop's points; high-DPI screens give more pixels
    int height = 720;
    bool fullscreen = false;
};

// The game's window: its renderer, its events as the runtime understands them, and frame pacing.
class Window {
  public:
    // Needs SDL's video subsystem. On failure returns nothing and says why in `error`.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);

    SDL_Renderer& renderer() const { return *renderer_; }
    // Drawable size in pixels.
    int width_px() const { return width_px_; }
    int height_px() const { return height_px_; }
    bool vsync() const { return vsync_; }

    // Hands pending events to the runtime: pointer (mouse or first finger, pixels from the
    // bottom left), size and focus. False once the user closed the window.
    bool pump(engine::Runtime& runtime);
    // Minimized or hidden.
    bool hidden() const;
    // Sleeps until something happens, at most `ms`; for while the window is hidden.
    void wait(int ms) const;
    // Shows the frame, then sleeps off what is left of the shortest frame allowed, so a display
    // without vsync does not spin the processor.
    void present(double min_frame_seconds);
    // Seconds since the previous call; the first call and the first after a hidden spell count
    // as one frame of `fallback` seconds.
    float frame_time(float fallback);
    void restart_frame_clock() { last_tick_ = 0; }

  private:
    Window(WindowPtr window, RendererPtr renderer, bool vsync);
    void refresh_size(engine::Runtime* runtime);
    engine::Vec2 from_window_points(float x, float y) const;

    WindowPtr window_;
    RendererPtr renderer_;
    bool vsync_ = false;
    int width_px_ = 0;
    int height_px_ = 0;
    std::optional<SDL_FingerID> finger_;  // the first finger down, while it is down
    engine::Vec2 pointer_;
    bool pointer_down_ = false;
    std::uint64_t last_tick_ = 0;
    std::uint64_t presented_at_ = 0;
};

}  // namespace platform::sdl
