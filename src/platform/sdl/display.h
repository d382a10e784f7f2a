#pragma once

#include <string>

namespace platform::sdl {

// The window's class on X11, as the desktop entry's StartupWMClass names it, and the entry's own
// name, which Wayland ties a window to.
inline constexpr const char* kWindowClass = "poppo";
inline constexpr const char* kDesktopEntry = "org.poppo.express";

// Starts SDL's video for a window. False, with the reason in `error`, when there is no display
// to show one on; SDL's stand-in drivers count as none unless SDL_VIDEODRIVER asked for them.
bool start_display(std::string& error);

}  // namespace platform::sdl
