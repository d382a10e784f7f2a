#include "platform/sdl/screenshot.h"

#include <SDL_image.h>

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
    if (IMG_SavePNG(&canvas->surface(), file.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform::sdl
