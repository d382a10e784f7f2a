/*
 * Checks the bookkeeping that tells which screen rows are still to be drawn once opaque pictures
 * lie over them. The order of calls is reset with the screen size, then cover for each opaque
 * picture, then visible for a range of rows, which gives the runs that still show. Rectangles are
 * half-open: right and bottom are the first column and row outside. A row goes only when the
 * pictures on it together leave no column free.
 */
#include "platform/hidden_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::HiddenRows;
using Rows = std::vector<HiddenRows::Rows>;

Rows visible(const HiddenRows& hidden, int top, int bottom) {
    Rows out{{-1, -1}};  // stale content must go
    hidden.visible(top, bottom, out);
    return out;
}

struct Cover {
    int left, right, top, bottom;
};

struct Case {
    const char* what;
    std::vector<Cover> covers;
    Rows shown;  // of the whole 100x50 screen
};

TEST(HiddenRows, ARowIsHiddenOnlyWhenOpaquePicturesSpanTheWholeWidth) {
    // Pieces 0-50 and 50-100 meet exactly, while 0-49 leaves column 49 free and hides nothing. In
    // the straddling case only rows 15 to 25 lie under both pieces; with three pieces, only rows 5
    // to 10 have all of them. The order in which pieces are added must not matter.
    const Case cases[] = {
        {"nothing covers", {}, {{0, 50}}},
        {"one strip edge to edge", {{0, 100, 10, 20}}, {{0, 10}, {20, 50}}},
        {"half the width", {{0, 50, 10, 20}}, {{0, 50}}},
        {"two halves side by side", {{0, 50, 10, 20}, {50, 100, 10, 20}}, {{0, 10}, {20, 50}}},
        {"two overlapping pieces", {{60, 100, 10, 20}, {0, 61, 10, 20}}, {{0, 10}, {20, 50}}},
        {"a one-pixel gap", {{0, 49, 10, 20}, {50, 100, 10, 20}}, {{0, 50}}},
        {"beyond the screen's edges", {{-30, 130, 45, 70}}, {{0, 45}}},
        {"rows that straddle", {{0, 60, 0, 25}, {40, 100, 15, 35}}, {{0, 15}, {25, 50}}},
        {"three pieces, the middle last",
         {{0, 30, 5, 15}, {70, 100, 0, 10}, {30, 70, 0, 20}},
         {{0, 5}, {10, 50}}},
        {"empty and outside pictures",
         {{10, 10, 0, 50}, {0, 100, 60, 80}, {0, 100, 30, 30}},
         {{0, 50}}},
    };
    for (const Case& c : cases) {
        HiddenRows hidden;
        // The size has to be known before the first cover, since pictures are cut to the screen.
        hidden.reset(100, 50);
        for (const Cover& cover : c.covers) {
            hidden.cover(cover.left, cover.right, cover.top, cover.bottom);
        }
        EXPECT_EQ(visible(hidden, 0, 50), c.shown) << c.what;
    }
}

TEST(HiddenRows, APictureSeesOnlyItsOwnRowsThatStillShow) {
    HiddenRows hidden;
    hidden.reset(100, 50);
    hidden.cover(0, 100, 20, 30);
    EXPECT_EQ(visible(hidden, 15, 35), (Rows{{15, 20}, {30, 35}}));
    // A picture wholly behind the cover gets no runs at all, so it need not be drawn.
    EXPECT_EQ(visible(hidden, 22, 28), Rows{});
    // The asked range is cut to the screen as well: -10 to 5 gives 0 to 5, and 40 to 90 gives 40
    // to 50.
    EXPECT_EQ(visible(hidden, -10, 5), (Rows{{0, 5}}));
    EXPECT_EQ(visible(hidden, 40, 90), (Rows{{40, 50}}));

    hidden.reset(100, 50);  // a new frame forgets the last one's pictures
    EXPECT_EQ(visible(hidden, 15, 35), (Rows{{15, 35}}));
}

}  // namespace
