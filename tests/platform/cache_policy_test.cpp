// The painters' cache policy decides from its numbers alone.
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/sdl/cache_policy.h"

namespace {

using platform::sdl::CachePolicy;

// Small round limits in place of the real ones, so each expected result can be worked out by hand
// and does not change when the defaults are tuned.
CachePolicy policy() {
    CachePolicy p;
    p.scaled_budget_bytes = 1000;
    p.scaled_budget_screens = 3;
    p.keep_rows_from_bytes = 400;
    p.large_page_bytes = 500;
    p.large_coming_bytes = 200;
    return p;
}

TEST(CachePolicy, TheScaledBudgetIsTheLargerOfItsBytesAndItsScreens) {
    struct Case {
        std::size_t screen;
        std::size_t budget;
    };
    // Three screens of 333 bytes are 999, still below the fixed 1000; three of 334 are 1002 and
    // take over. A screen of 0 leaves the fixed budget.
    for (const Case c :
         {Case{0, 1000}, Case{300, 1000}, Case{333, 1000}, Case{334, 1002}, Case{1000, 3000}}) {
        EXPECT_EQ(policy().scaled_budget(c.screen), c.budget) << c.screen;
    }
}

TEST(CachePolicy, RowsAreCutOnlyWhenThatSavesEnough) {
    struct Case {
        std::size_t row_bytes;
        int height;
        int kept;
        bool cut;
    };
    // What is saved is the row size times the rows dropped, and it must reach 400: 40 * (20 - 10)
    // = 400 is cut, 40 * (20 - 11) = 360 is not.
    for (const Case c :
         {Case{100, 10, 6, true},   // 400 saved
          Case{100, 10, 7, false},  // 300
          Case{100, 10, 10, false}, Case{40, 20, 10, true}, Case{40, 20, 11, false}}) {
        EXPECT_EQ(policy().worth_cutting(c.row_bytes, c.height, c.kept), c.cut)
            << c.row_bytes << " x " << c.height << ", keeping " << c.kept;
    }
}

TEST(CachePolicy, OnlyPagesAndSpritesAboveTheirBoundsAreTreatedAsLarge) {
    // The two bounds differ at the edge: a page of exactly 500 is not yet large, while a coming
    // sprite of exactly 200 already is.
    const CachePolicy p = policy();
    EXPECT_FALSE(p.lets_go_once_made(500));
    EXPECT_TRUE(p.lets_go_once_made(501));
    EXPECT_FALSE(p.scales_ahead_from_held(199));
    EXPECT_TRUE(p.scales_ahead_from_held(200));
}

}  // namespace
