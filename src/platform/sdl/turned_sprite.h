#pragma once

#include <SDL.h>

namespace platform::sdl {

// Where a sprite is drawn turned: its top left corner on the screen as it would be unturned, the
// point it turns about (from that corner), and how far, in degrees clockwise on the screen.
struct Turn {
    int left = 0;
    int top = 0;
    SDL_FPoint pivot{0, 0};
    double degrees = 0;
};

// Whether `turn_sprite` draws this turn: SDL draws whole quarter turns by a way of its own, and
// those stay with it.
bool turns_by_us(double degrees);

// Draws `sprite` turned onto `target` with smoothing, as SDL's software renderer draws it for an
// untinted sprite with blending: each screen pixel's place on the sprite is found in 16.16 fixed
// point, stepping along rows and columns from the pixel the pivot lies in; the four sprite pixels
// around it are mixed across, then down; screen pixels whose four would reach past the sprite's
// edge are left alone; the mix is blended as SDL blends a sprite that is not run-length encoded.
// SDL works out a pixel's place a little more finely than that, so on a 90-pixel sprite about
// one pixel in two hundred differs from SDL's, by one level. For layouts that `copies_directly`,
// and a sprite with alpha in its top byte that keeps the colour of its transparent pixels.
void turn_sprite(const SDL_Surface& sprite, SDL_Surface& target, const Turn& turn);

}  // namespace platform::sdl
