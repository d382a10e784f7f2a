#pragma once

#include <SDL.h>

#include <cstddef>

namespace platform::sdl {

// Row `y` of a surface of four bytes a pixel.
inline Uint32* pixel_row(SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

inline const Uint32* pixel_row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                           static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

}  // namespace platform::sdl
