#pragma once

#include <memory>
#include <string>

#include "app/host.h"
#include "platform/headless/headless_audio.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"
#include "platform/sdl/xdg_open.h"

namespace engine {
class AssetCatalog;
class Log;
}  // namespace engine

namespace desktop {

// The desktop: an SDL window, sound on an SDL audio device (or silence without one), xdg-open.
class WindowHost final : public app::Host {
  public:
    // `fps` caps the frame rate: the rate of the display the window stands in for.
    WindowHost(std::unique_ptr<platform::sdl::Window> window,
               std::unique_ptr<platform::sdl::SdlAudio> sound, const engine::AssetCatalog& assets,
               double fps, engine::Log& log);

    void set_picture_language(std::string language) { painter_->set_language(std::move(language)); }
    const platform::sdl::Window& window() const { return *window_; }

    engine::Audio& audio() override;
    bool launch(const std::string& address) override;
    int width_px() const override { return window_->width_px(); }
    int height_px() const override { return window_->height_px(); }
    app::HostFrame begin_frame() override;
    void present(const engine::Scene& scene) override;
    void idle(double seconds) override;

  private:
    std::unique_ptr<platform::sdl::Window> window_;
    std::unique_ptr<platform::sdl::SdlAudio> sound_;  // empty: no device, or muted
    platform::HeadlessAudio silence_;
    std::unique_ptr<platform::sdl::Painter> painter_;
    platform::sdl::XdgOpener opener_;
    engine::Log& log_;
    double min_frame_seconds_;
};

}  // namespace desktop
