#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

// An off-screen picture with SDL's software renderer drawing into it.
class SoftwareCanvas {
  public:
    // In `format`: a window's surface often has no alpha channel, where the default has one.
    static std::unique_ptr<SoftwareCanvas> make(int width, int height, std::string& error,
                                                Uint32 format = SDL_PIXELFORMAT_ARGB8888);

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
