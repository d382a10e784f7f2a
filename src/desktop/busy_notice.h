#pragma once

#include <string>

namespace engine {
class AssetCatalog;
class Log;
}  // namespace engine

namespace platform::sdl {
class Window;
}

namespace desktop {

// A second copy of the game, turned away from a data folder in use, tells so in the window it
// opened: a short notice that goes after a few seconds, or at once when the window is closed.
void show_busy_notice(platform::sdl::Window& window, const engine::AssetCatalog& assets,
                      const std::string& language, engine::Log& log);

}  // namespace desktop
