#pragma once

#include <optional>

#include "app/options.h"
#include "platform/sdl/window.h"

namespace engine {
class PreferencesStore;
}

namespace desktop {

// The window's size, place and fullscreen state kept in the preferences across launches.
// `--window` and `--fullscreen` win over what was kept.
platform::sdl::WindowOptions window_options(const app::Options& options,
                                            const engine::PreferencesStore& preferences);
void remember_window(const platform::sdl::WindowGeometry& geometry,
                     engine::PreferencesStore& preferences);

}  // namespace desktop
