/*
 * Picks the painter from what SDL reports about the renderer and hands either kind the same
 * catalogue, log and policy.
 */
#include <memory>

#include "platform/sdl/painter.h"
#include "platform/sdl/software_compositor.h"
#include "platform/sdl/texture_painter.h"

namespace platform::sdl {

std::unique_ptr<Painter> make_painter(SDL_Renderer& renderer, const engine::AssetCatalog& assets,
                                      engine::Log& log, const CachePolicy& policy,
                                      SDL_Surface* software_target) {
    // When the query fails, the renderer counts as not software and gets the texture painter.
    SDL_RendererInfo info{};
    // Without a surface to copy onto, the software renderer is driven like any other.
    const bool software = SDL_GetRendererInfo(&renderer, &info) == 0 &&
                          (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                          (software_target != nullptr || SDL_RenderGetWindow(&renderer) != nullptr);
    // A null software_target can still arrive here, when the renderer has a window to copy onto.
    if (software) {
        return std::make_unique<SoftwareCompositor>(renderer, assets, log, policy, software_target);
    }
    return std::make_unique<TexturePainter>(renderer, assets, log, policy);
}

}  // namespace platform::sdl
