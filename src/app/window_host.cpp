/*
 * Joins a window, an optional sound device and a painter into the host behind a windowed game.
 * pump() handles waiting and events, next_frame_time() gives the step, and present() paints the
 * scene and shows it.
 */
#include "app/window_host.h"

#include "engine/log.h"
#include "engine/scene.h"

namespace app {
namespace {

// How long to sleep per wake-up while the window is hidden.
constexpr int kHiddenWaitMs = 100;

}  // namespace

// The window must not be null, as painter_ takes its renderer, and fps must be above zero: 60
// gives a shortest frame of about 0.0167 seconds.
WindowHost::WindowHost(std::unique_ptr<platform::sdl::Window> window,
                       std::unique_ptr<platform::sdl::SdlAudio> sound,
                       const engine::AssetCatalog& assets, double fps, engine::Log& log)
    : window_(std::move(window)),
      sound_(std::move(sound)),
      painter_(window_->renderer(), assets, log),
      log_(log),
      min_frame_seconds_(1.0 / fps) {}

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

bool WindowHost::pump(engine::Runtime& runtime) {
    // was_hidden_ makes the clock restart once, on the first pump after the window returns.
    if (window_->hidden()) {
        window_->wait(kHiddenWaitMs);
        was_hidden_ = true;
    } else if (was_hidden_) {
        // Time spent hidden is not played.
        window_->restart_frame_clock();
        was_hidden_ = false;
    }
    return window_->pump(runtime);
}

float WindowHost::next_frame_time() {
    return window_->frame_time(static_cast<float>(min_frame_seconds_));
}

void WindowHost::present(const engine::Scene& scene) {
    painter_.paint(scene.camera(), scene.draw_list());
    window_->present(min_frame_seconds_);
}

}  // namespace app
