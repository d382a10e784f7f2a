/*
 * Ties a window, its sound and a painter to the game's frame loop. begin_frame gathers the
 * window's events, state and clock into one HostFrame; a pass with something to show goes through
 * present, and one without through idle.
 */
#include "desktop/window_host.h"

#include "desktop/painter_policy.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace desktop {
// The painter draws with the window's renderer, so window_ must be initialised before painter_. At
// 60 fps the shortest frame is 1/60, about 0.017 seconds.
WindowHost::WindowHost(std::unique_ptr<platform::sdl::Window> window,
                       std::unique_ptr<platform::sdl::SdlAudio> sound,
                       const engine::AssetCatalog& assets, double fps, engine::Log& log)
    : window_(std::move(window)),
      sound_(std::move(sound)),
      painter_(platform::sdl::make_painter(window_->renderer(), assets, log, painter_policy())),
      log_(log),
      min_frame_seconds_(1.0 / fps) {}

// sound_ is null when muted or without a device; the silent stand-by spares callers a null check.
engine::Audio& WindowHost::audio() {
    if (sound_) {
        return *sound_;
    }
    return silence_;
}

bool WindowHost::launch(const std::string& address) {
    std::string error;
    if (!opener_.open(address, error)) {
        log_.warning("cannot start xdg-open: " + error);
        return false;
    }
    return true;
}

app::HostFrame WindowHost::begin_frame() {
    platform::sdl::WindowEvents events = window_->poll();
    app::HostFrame frame;
    frame.quit = events.quit;
    frame.hidden = window_->hidden();
    frame.now = platform::sdl::Window::now();
    frame.input = std::move(events.input);
    return frame;
}

void WindowHost::present(const engine::Scene& scene) {
    // Pictures needed soon are announced before this frame is painted.
    painter_->read_ahead(scene.camera(), scene.pictures_soon());
    painter_->paint(scene.camera(), scene.draw_list());
    window_->present(min_frame_seconds_);
}

// Nothing new to show: the display's frame passes all the same. Hidden, there is no display to
// follow, so sleep the longer wait the frame loop asks for.
void WindowHost::idle(double seconds) {
    if (window_->hidden()) {
        window_->wait(seconds);
    } else {
        window_->pace(min_frame_seconds_);
    }
}

}  // namespace desktop
