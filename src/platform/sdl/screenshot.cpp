#include "platform/sdl/screenshot.h"

#include <SDL_image.h>

#include <memory>
#include <system_error>

#include "engine/camera.h"
#include "platform/sdl/software_canvas.h"
#include "platform/sdl/software_compositor.h"

namespace platform::sdl {

bool save_screenshot(const std::filesystem::path& file, const engine::Camera& camera,
                     const engine::DrawList& items, const engine::AssetCatalog& assets,
                     const std::string& language, const CachePolicy& policy, engine::Log& log,
                     std::string& error) {
    auto canvas = SoftwareCanvas::make(camera.width_px(), camera.height_px(), error);
    if (!canvas) {
        return false;
    }
    SoftwareCompositor painter(canvas->renderer(), assets, log, policy, &canvas->surface());
    painter.set_language(language);
    painter.paint(camera, items);
    SDL_RenderPresent(&canvas->renderer());
    // The file is closed here, not by SDL_image, which ignores the close: on a full disk the last
    // bytes fail only there, and an empty PNG would pass for a screenshot.
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> out(SDL_RWFromFile(file.c_str(), "wb"),
                                                        &SDL_RWclose);
    if (!out) {
        error = SDL_GetError();
        return false;
    }
    const bool encoded = IMG_SavePNG_RW(&canvas->surface(), out.get(), 0) == 0;
    if (!encoded) {
        error = IMG_GetError();
    }
    const bool closed = SDL_RWclose(out.release()) == 0;
    if (encoded && !closed) {
        error = SDL_GetError();
    }
    if (encoded && closed) {
        return true;
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) {
        std::filesystem::remove(file, ignored);
    }
    return false;
}

}  // namespace platform::sdl
