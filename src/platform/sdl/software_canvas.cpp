/*
 * Pairs a surface with a software renderer that draws into it, and reads single pixels back from
 * the surface's memory.
 */
#include "platform/sdl/software_canvas.h"

#include <cstring>

namespace platform::sdl {

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::make(int width, int height, std::string& error,
                                                     Uint32 format) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SoftwareCanvas>(
        new SoftwareCanvas(std::move(surface), std::move(renderer)));
}

SDL_Color SoftwareCanvas::pixel(int x, int y) const {
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    // Rows are stepped by pitch, in bytes, as they may be padded. The four-byte pixel step needs a
    // 32-bit format, and x and y must lie inside the surface, as neither is checked.
    std::memcpy(&value, row + x * 4, sizeof value);
    SDL_Color color{};
    SDL_GetRGBA(value, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

}  // namespace platform::sdl
