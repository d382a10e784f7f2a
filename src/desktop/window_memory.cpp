/*
 * Decides the size, place and mode a window opens with, and writes the same facts back for a later
 * launch. Both directions go through the same five preference keys, so a key changed for one must
 * change for the other. What is read back is checked before use, while what is written is taken as
 * given.
 */
#include "desktop/window_memory.h"

#include <string_view>

#include "engine/preferences_store.h"

namespace desktop {
namespace {

constexpr std::string_view kX = "window_x";
constexpr std::string_view kY = "window_y";
constexpr std::string_view kWidth = "window_width";
constexpr std::string_view kHeight = "window_height";
constexpr std::string_view kFullscreen = "window_fullscreen";
// Smaller than this is a window nobody meant to keep; larger than this, SDL opens none.
constexpr int kSmallest = 160;
constexpr int kLargest = 16384;

}  // namespace

platform::sdl::WindowOptions window_options(const app::Options& options,
                                            const engine::PreferencesStore& preferences) {
    platform::sdl::WindowOptions made;
    made.width = options.window_width;
    made.height = options.window_height;
    made.fullscreen = options.fullscreen;
    // Returning before any preference is read means a window size asked for at launch also sets
    // aside the kept place and fullscreen state.
    if (options.window_given || options.fullscreen) {
        return made;
    }
    const int width = preferences.get_int(kWidth, 0);
    const int height = preferences.get_int(kHeight, 0);
    const auto keepable = [](int side) { return side >= kSmallest && side <= kLargest; };
    // A missing side reads as 0 and fails, so a first launch keeps the default size. The pair
    // stands or falls together: 100 by 800 is dropped whole, and its place with it.
    if (keepable(width) && keepable(height)) {
        made.width = width;
        made.height = height;
        if (preferences.has(kX) && preferences.has(kY)) {
            made.position = SDL_Point{preferences.get_int(kX, 0), preferences.get_int(kY, 0)};
        }
    }
    made.fullscreen = preferences.get_int(kFullscreen, 0) == 1;
    return made;
}

void remember_window(const platform::sdl::WindowGeometry& geometry,
                     engine::PreferencesStore& preferences) {
    preferences.set_int(kX, geometry.x);
    preferences.set_int(kY, geometry.y);
    preferences.set_int(kWidth, geometry.width);
    preferences.set_int(kHeight, geometry.height);
    preferences.set_int(kFullscreen, geometry.fullscreen ? 1 : 0);
    preferences.flush();
}

}  // namespace desktop
