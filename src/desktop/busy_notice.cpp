/*
 * Paints a panel and a text into a window that is already open, in a small loop of its own that
 * needs no scene, host or game. It blocks the caller until the time is up or the window reports a
 * quit.
 */
#include "desktop/busy_notice.h"

#include "desktop/painter_policy.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/window.h"

namespace desktop {
namespace {

constexpr double kShownSeconds = 4;
constexpr double kFrameSeconds = 1.0 / 30.0;

engine::DrawItem picture(const std::string& sprite, float z) {
    engine::DrawItem item;
    item.picture = sprite;
    item.position = {0, 0, z};
    return item;
}

}  // namespace

void show_busy_notice(platform::sdl::Window& window, const engine::AssetCatalog& assets,
                      const std::string& language, engine::Log& log) {
    const auto painter =
        platform::sdl::make_painter(window.renderer(), assets, log, painter_policy());
    painter->set_language(language);
    // Any language but "ja" gets the English text: "fr" gives txt_busy_en.
    const engine::DrawList items{
        picture("popup_panel", 1),
        picture("txt_busy_" + std::string(language == "ja" ? "ja" : "en"), 0)};
    const double until = platform::sdl::Window::now() + kShownSeconds;
    while (platform::sdl::Window::now() < until) {
        if (window.poll().quit) {
            return;
        }
        // A new camera on each pass takes the window's present size, so a resize is followed.
        engine::Camera camera;
        camera.set_viewport(window.width_px(), window.height_px());
        painter->paint(camera, items);
        window.present(kFrameSeconds);
        window.wait(kFrameSeconds);
    }
}

}  // namespace desktop
