#include "desktop/painter_policy.h"

namespace desktop {

platform::sdl::CachePolicy painter_policy() {
    platform::sdl::CachePolicy policy;
    // Reading a page again costs a few tens of ms.
    policy.page_idle_seconds = 3;
    // A season's sweep takes a few seconds to reach the middle, longer while the train stands.
    policy.read_ahead_seconds = 30;
    // About one background set being read side by side.
    policy.reading_budget_bytes = std::size_t{20} << 20;
    // A piece of a background set goes once its sprites are made, so no two sets are held at
    // once; the smaller pages wait for the idle time.
    policy.large_page_bytes = std::size_t{3} << 20;
    // Room for two background sets and all that moves in front, so a change of set keeps both
    // while it shows.
    policy.scaled_budget_bytes = std::size_t{48} << 20;
    policy.scaled_budget_screens = 13;
    // A set left behind, a car gone by.
    policy.scaled_idle_seconds = 3;
    // A button's lit face, shown every few seconds in turn, would otherwise cost a read of its
    // whole 3 MB page each time.
    policy.small_scaled_bytes = std::size_t{64} << 10;
    policy.small_scaled_idle_seconds = 60;
    // A landscape layer's lower part lies behind the nearer ones.
    policy.keep_rows_from_bytes = std::size_t{64} << 10;
    // A season's overlay would hold up its first frame if scaled then.
    policy.large_coming_bytes = std::size_t{1} << 20;
    // A car turning back off screen should not keep its pictures for the wait of a season's.
    policy.coming_wait_seconds = 3;
    return policy;
}

}  // namespace desktop
