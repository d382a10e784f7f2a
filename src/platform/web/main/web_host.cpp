#include "web_host.h"

#include <emscripten.h>

#include "engine/scene.h"
#include "platform/web/web_page.h"

namespace app {
namespace {

constexpr float kFirstFrameSeconds = 1.0f / 60;

}  // namespace

WebHost::WebHost(const engine::AssetCatalog& assets, std::string game_folder,
                 std::vector<std::filesystem::path> data_files)
    : input_("#canvas"),
      audio_(assets),
      painter_(assets),
      storage_(std::move(data_files)),
      game_folder_(std::move(game_folder)) {}

bool WebHost::launch(const std::string& address) {
    // The address rule has let through a bundled page as a file of the game's folder; the same
    // page is served beside the game.
    const std::string bundled = "file://" + game_folder_ + "/";
    if (address.compare(0, bundled.size(), bundled) == 0) {
        return platform::web::open_in_new_tab(address.substr(bundled.size()));
    }
    return platform::web::open_in_new_tab(address);
}

bool WebHost::pump(engine::Runtime& runtime) {
    // A save made in the last frame goes to the database even when this frame is not played.
    storage_.after_frame();
    if (input_.hidden()) {
        was_hidden_ = true;
    } else if (was_hidden_) {
        // Time spent hidden is not played.
        last_frame_ms_ = 0;
        was_hidden_ = false;
    }
    input_.apply(runtime);
    pumped_at_ms_ = emscripten_get_now();
    return true;
}

float WebHost::next_frame_time() {
    const double now = emscripten_get_now();
    const double last = last_frame_ms_;
    last_frame_ms_ = now;
    if (last == 0) {
        return kFirstFrameSeconds;
    }
    return static_cast<float>((now - last) / 1000.0);
}

void WebHost::present(const engine::Scene& scene) {
    const double stepped_at = emscripten_get_now();
    painter_.paint(scene.camera(), scene.draw_list());
    platform::web::report_frame_cost(stepped_at - pumped_at_ms_, emscripten_get_now() - stepped_at);
    storage_.after_frame();
    if (!presented_) {
        presented_ = true;
        platform::web::mark_first_frame();
    }
}

}  // namespace app
