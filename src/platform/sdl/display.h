#pragma once

#include <string>

namespace platform::sdl {

// Starts SDL's video for a window. False, with the reason in `error`, when there is no display
// to show one on; SDL's stand-in drivers count as none unless SDL_VIDEODRIVER asked for them.
bool start_display(std::string& error);

}  // namespace platform::sdl
