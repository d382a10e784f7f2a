#include "platform/sdl/display.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace platform::sdl {

bool start_display(std::string& error) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    // Probing for a display that is surely not there lets system libraries print lines of their
    // own.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error = "no X11 or Wayland display";
        return false;
    }
    // The window's class ties it to the desktop entry (StartupWMClass there, the entry's name for
    // Wayland), whatever the program file is called; SDL reads these as the video starts.
    ::setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopEntry, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Without a display SDL falls back to drawing nowhere, which no one would see.
    if ((driver == "offscreen" || driver == "dummy") &&
        (asked == nullptr || driver != std::string_view(asked))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no X11 or Wayland display";
        return false;
    }
    return true;
}

}  // namespace platform::sdl
