#pragma once

#include "platform/sdl/cache_policy.h"

namespace desktop {

// What the game's painter keeps, and for how long, chosen for the pictures the game shows.
platform::sdl::CachePolicy painter_policy();

}  // namespace desktop
