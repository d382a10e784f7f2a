#pragma once

#include <filesystem>
#include <string>

#include "engine/draw_list.h"
#include "platform/sdl/cache_policy.h"

namespace engine {
class AssetCatalog;
class Camera;
class Log;
}  // namespace engine

namespace platform::sdl {

// Draws the list with SDL's software renderer at the camera's size and saves it as a PNG.
// Needs no window. False, with the reason in `error`, when it could not be made or written.
bool save_screenshot(const std::filesystem::path& file, const engine::Camera& camera,
                     const engine::DrawList& items, const engine::AssetCatalog& assets,
                     const std::string& language, const CachePolicy& policy, engine::Log& log,
                     std::string& error);

}  // namespace platform::sdl
