/*
 * Turns the policy's plain numbers into decisions by simple comparisons, without keeping any
 * state.
 */
#include "platform/sdl/cache_policy.h"

#include <algorithm>

namespace platform::sdl {

std::size_t CachePolicy::scaled_budget(std::size_t screen_bytes) const {
    return std::max(scaled_budget_bytes, scaled_budget_screens * screen_bytes);
}

bool CachePolicy::worth_cutting(std::size_t row_bytes, int height, int kept_rows) const {
    // Needs kept_rows <= height, since a negative difference would wrap to a huge size. Keeping 40
    // of 100 rows cuts 60.
    const auto cut = static_cast<std::size_t>(height - kept_rows);
    return row_bytes * cut >= keep_rows_from_bytes;
}

bool CachePolicy::lets_go_once_made(std::size_t page_bytes) const {
    return page_bytes > large_page_bytes;
}

bool CachePolicy::scales_ahead_from_held(std::size_t sprite_bytes) const {
    return sprite_bytes >= large_coming_bytes;
}

}  // namespace platform::sdl
