#pragma once

#include <cstddef>

#include "platform/sdl/cache_policy.h"

namespace testing_support {

// Budgets the painter tests are sized against: the tiny atlas is a small page that stays, the
// caches have room for every test's pictures, and "half" drawn canvas-wide on 800x400 (1.28 MB)
// is a large sprite coming on screen, whose hidden rows are worth cutting.
inline platform::sdl::CachePolicy tiny_policy() {
    platform::sdl::CachePolicy policy;
    policy.page_idle_seconds = 3;
    policy.read_ahead_seconds = 30;
    policy.reading_budget_bytes = std::size_t{20} << 20;
    policy.large_page_bytes = std::size_t{3} << 20;
    policy.scaled_budget_bytes = std::size_t{48} << 20;
    policy.scaled_budget_screens = 13;
    policy.scaled_idle_seconds = 3;
    policy.small_scaled_bytes = std::size_t{64} << 10;
    policy.small_scaled_idle_seconds = 60;
    policy.keep_rows_from_bytes = std::size_t{64} << 10;
    policy.large_coming_bytes = std::size_t{1} << 20;
    policy.coming_wait_seconds = 3;
    return policy;
}

}  // namespace testing_support
