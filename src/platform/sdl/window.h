#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

struct WindowOptions {
    std::string title = "Poppo";
    int width = 1280;  // in the desktop's points; high-DPI screens give more pixels
    int height = 720;
    bool fullscreen = false;
    // Where the top-left corner goes, in desktop points; empty: centred. A place that lies on no
    // screen is not honoured.
    std::optional<SDL_Point> position;
    // The picture the task bar and the window switcher show; none when empty or unreadable.
    std::filesystem::path icon{};
};

// Size, place and fullscreen as the desktop has them, for the next start to come back the same.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;  // points, of the window when not fullscreen
    int height = 0;
    bool fullscreen = false;
};

// What the window saw since the last poll, as data for the frame loop.
struct WindowEvents {
    bool quit = false;                      // the window was closed, or Ctrl+Q
    std::vector<engine::InputEvent> input;  // on the clock of now()
};

// The game's window: its renderer, its events as input data, its keys and frame pacing.
class Window {
  public:
    // Needs SDL's video subsystem. On failure returns nothing and says why in `error`.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);

    SDL_Renderer& renderer() const { return *renderer_; }
    // Drawable size in pixels.
    int width_px() const { return width_px_; }
    int height_px() const { return height_px_; }
    bool vsync() const { return vsync_; }
    // Seconds on the clock that the events are stamped with.
    static double now();

    // Takes the pending events: pointer (mouse or first finger, pixels from the bottom left),
    // size and focus as input; F11 toggles fullscreen and Ctrl+Q quits here; every other key is
    // ignored, so a child at the keyboard can neither quit nor break anything.
    WindowEvents poll();
    // Minimized or hidden.
    bool hidden() const;
    bool fullscreen() const;
    void toggle_fullscreen();
    WindowGeometry geometry() const;
    void set_title(const std::string& title);
    // Sleeps `seconds` (at least a millisecond); events wait for the next poll.
    void wait(double seconds) const;
    // Shows the frame, then pace().
    void present(double min_frame_seconds);
    // Sleeps off what is left of the shortest frame allowed since the last call, which spares
    // the processor without vsync and stands in for a display of that rate.
    void pace(double min_frame_seconds);

  private:
    Window(WindowPtr window, RendererPtr renderer, bool vsync);
    void refresh_size();
    void keep_screen_awake();
    engine::Vec2 from_window_points(float x, float y) const;
    void on_window_event(const SDL_WindowEvent& event, WindowEvents& out);
    void on_key(const SDL_KeyboardEvent& event, WindowEvents& out);
    void show_pointer(bool shown);

    WindowPtr window_;
    RendererPtr renderer_;
    bool vsync_ = false;
    int width_px_ = 0;
    int height_px_ = 0;
    std::optional<SDL_FingerID> finger_;  // the first finger down, while it is down
    bool pointer_down_ = false;
    bool pointer_shown_ = true;
    bool focused_ = true;
    WindowGeometry windowed_;  // the last place and size outside fullscreen
    std::uint64_t paced_at_ = 0;
};

// True when a window at `place` (points) would show at least part of itself on some screen.
bool on_some_screen(SDL_Rect place);

}  // namespace platform::sdl
