#pragma once

#include <string>

#include "app/host.h"
#include "platform/web/canvas_painter.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_input.h"
#include "platform/web/web_storage.h"

namespace engine {
class AssetCatalog;
}

namespace browser {

// A browser tab: the page's canvas, touch and mouse, Web Audio, new tabs for addresses, and the
// data folder kept in IndexedDB.
class WebHost final : public app::Host {
  public:
    // `data_files`: what the stores write, to be kept in the database after each change.
    WebHost(const engine::AssetCatalog& assets, std::string game_folder,
            std::vector<std::filesystem::path> data_files);

    platform::web::CanvasPainter& painter() { return painter_; }

    engine::Audio& audio() override { return audio_; }
    bool launch(const std::string& address) override;
    int width_px() const override { return input_.width_px(); }
    int height_px() const override { return input_.height_px(); }
    float pixel_ratio() const override { return input_.pixel_ratio(); }
    app::HostFrame begin_frame() override;
    void present(const engine::Scene& scene) override;
    // The browser calls again at its next animation frame; nothing waits here.
    void idle(double seconds) override;

  private:
    platform::web::WebInput input_;
    platform::web::WebAudio audio_;
    platform::web::CanvasPainter painter_;
    platform::web::WebStorage storage_;
    std::string game_folder_;
    double began_at_ms_ = 0;
    bool presented_ = false;
};

}  // namespace browser
