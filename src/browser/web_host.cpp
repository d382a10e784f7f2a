#include "browser/web_host.h"

#include <emscripten.h>

#include "engine/scene.h"
#include "platform/web/web_page.h"

namespace browser {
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

app::HostFrame WebHost::begin_frame() {
    // A save made in the last frame goes to the database even when this frame does not step.
    storage_.after_frame();
    app::HostFrame frame;
    frame.hidden = input_.hidden();
    frame.now = platform::web::WebInput::now();
    frame.input = input_.take();
    began_at_ms_ = emscripten_get_now();
    return frame;
}

void WebHost::idle(double) {
    storage_.after_frame();
}

void WebHost::present(const engine::Scene& scene) {
    const double stepped_at = emscripten_get_now();
    painter_.paint(scene.camera(), scene.draw_list());
    platform::web::report_frame_cost(stepped_at - began_at_ms_, emscripten_get_now() - stepped_at);
    storage_.after_frame();
    if (!presented_) {
        presented_ = true;
        platform::web::mark_first_frame();
    }
}

}  // namespace browser
