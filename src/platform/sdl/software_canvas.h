#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

// An off-screen picture with SDL's software renderer drawing into it.
class SoftwareCanvas {
  public:
    static std::unique_ptr<SoftwareCanvas> make(int width, int height, std::string& error);

    SDL_Renderer& renderer() const { return *renderer_; }
    SDL_Surface& surface() const { return *surface_; }
    // The colour at a pixel, counted from the top left.
    SDL_Color pixel(int x, int y) const;

  private:
    SoftwareCanvas(SurfacePtr surface, RendererPtr renderer)
        : surface_(std::move(surface)), renderer_(std::move(renderer)) {}

    SurfacePtr surface_;
    RendererPtr renderer_;  // destroyed first: it draws into the surface
};

}  // namespace platform::sdl
