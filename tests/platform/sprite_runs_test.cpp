/*
 * Checks the steps that draw a sprite row by row on the software canvas: splitting its rows into
 * runs, keeping track of the columns already covered, and copying what is left. Small sprites are
 * built pixel by pixel, so the expected runs can be read off by hand. The copying test takes SDL's
 * own blit as its reference: both draw over the same background and must agree in their colour
 * bits outside the covered columns. Spans of columns are half-open, with the end one past the last
 * column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_runs.h"

namespace {

using platform::sdl::Columns;
using platform::sdl::CoveredColumns;
using platform::sdl::SpriteRuns;
using platform::sdl::SurfacePtr;

// The pitch is in bytes and may be wider than the pixels of a row, so the step is taken on a byte
// pointer before the cast. Holds only for formats of 32 bits a pixel.
Uint32* row_of(SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// One row a string: '.' transparent, '#' opaque, '+' half alpha.
SurfacePtr sprite_of(const std::vector<std::string>& rows) {
    // The first string sets the width, so there must be at least one row and none may be shorter
    // than the first.
    SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(rows[0].size()),
                                                   static_cast<int>(rows.size()), 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < made->h; ++y) {
        for (int x = 0; x < made->w; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            // Transparent pixels are white under a zero alpha, a colour that a picture made again
            // from its runs need not keep.
            row_of(*made, y)[x] = c == '#' ? 0xFF204060 : c == '+' ? 0x80C0A080 : 0x00FFFFFF;
        }
    }
    SDL_SetSurfaceBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    return made;
}

// Writes '#' for a run to copy and '+' for one to blend, so "#2-18 " means columns 2 to 17 are
// copied.
std::string described(std::span<const SpriteRuns::Run> runs) {
    std::string out;
    for (const SpriteRuns::Run& run : runs) {
        out += run.opaque() ? '#' : '+';
        out += std::to_string(run.from);
        out += '-';
        out += std::to_string(run.to);
        out += ' ';
    }
    return out;
}

// Long opaque stretches run on their own, to be copied; the rest is blended, short opaque
// stretches and narrow gaps with it, and wide gaps are skipped.
TEST(SpriteRuns, SplitEachRowIntoStretchesToCopyAndToBlendSkippingWideGaps) {
    const SurfacePtr sprite = sprite_of(
        {"..################....++..##..........##", "........................................",
         "++######################################", "#+.+#+..##.............................."});
    const SpriteRuns runs(*sprite);
    ASSERT_EQ(runs.height(), 4);
    // The gap of 4 at column 18 and the gap of 10 at column 28 split the row. The gap of 2 at
    // column 24 does not, so the half-alpha pair and the opaque pair after it blend as one run.
    // The last two opaque pixels are too few to be copied on their own.
    EXPECT_EQ(described(runs.row(0)), "#2-18 +22-28 +38-40 ");
    EXPECT_EQ(described(runs.row(1)), "");
    EXPECT_EQ(described(runs.row(2)), "+0-2 #2-40 ");
    EXPECT_EQ(described(runs.row(3)), "+0-10 ");
    EXPECT_EQ(runs.widest_opaque(0), (Columns{2, 18}));
    EXPECT_EQ(runs.widest_opaque(1), (Columns{0, 0}));
    EXPECT_EQ(runs.widest_opaque(2), (Columns{2, 40}));
    EXPECT_EQ(runs.widest_opaque(3), (Columns{8, 10})) << "short ones count as covering too";

    // Rows 2 and 3 of the sprite become rows 0 and 1 of the cut.
    const SpriteRuns cut = runs.rows(2, 4);  // as the surface is cut
    ASSERT_EQ(cut.height(), 2);
    EXPECT_EQ(described(cut.row(0)), described(runs.row(2)));
    EXPECT_EQ(described(cut.row(1)), described(runs.row(3)));
    EXPECT_EQ(cut.widest_opaque(0), (Columns{2, 40}));

    // They hold the pixels that show, so the picture can be made again from them, and from a
    // cut, that cut of it; what is transparent stays so.
    const SurfacePtr again = runs.surface();
    const SurfacePtr again_cut = cut.surface();
    ASSERT_TRUE(again && again_cut);
    ASSERT_EQ(again->h, 4);
    ASSERT_EQ(again_cut->h, 2);
    // Where the original is transparent only the alpha must match; elsewhere the whole pixel must,
    // translucent colours included.
    const auto same = [](Uint32 original, Uint32 made) {
        return (original >> 24) == 0 ? (made >> 24) == 0 : made == original;
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < sprite->w; ++x) {
            const Uint32 original = row_of(*sprite, y)[x];
            EXPECT_TRUE(same(original, row_of(*again, y)[x])) << x << ", " << y;
            if (y >= 2) {
                EXPECT_TRUE(same(original, row_of(*again_cut, y - 2)[x])) << x << ", " << y;
            }
        }
    }

    // Comes after the comparisons above, since the pixels of a run-length encoded surface may only
    // be read while it is locked.
    SDL_SetSurfaceRLE(sprite.get(), 1);
    EXPECT_TRUE(SpriteRuns(*sprite).empty()) << "SDL's own runs are left to SDL";
    const SurfacePtr opaque(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(SpriteRuns(*opaque).empty()) << "no alpha channel, nothing to run";
}

// A row holds a single span, so covers that lie apart cannot both be remembered. Forgetting one
// only means that some hidden pixels are drawn; joining them over the gap would leave out pixels
// that show.
TEST(CoveredColumns, KeepOneSpanARowGrowingItOnlyWithWhatTouchesIt) {
    struct Case {
        std::vector<Columns> covers;
        Columns held;
    };
    // Covers are applied in order. In the fourth case 10-20 grows to 10-40 and then to 5-40. In
    // the clipped case the covers become 0-3 and 95-100, and the wider one is kept.
    const std::vector<Case> cases = {
        {{}, {0, 0}},
        {{{10, 20}}, {10, 20}},
        {{{10, 20}, {20, 30}}, {10, 30}},          // touching
        {{{10, 20}, {15, 40}, {5, 12}}, {5, 40}},  // overlapping either side
        {{{10, 20}, {30, 35}}, {10, 20}},          // apart and narrower: left out
        {{{10, 20}, {30, 60}}, {30, 60}},          // apart and wider: kept instead
        {{{-50, 3}, {95, 200}}, {95, 100}},        // clipped to the screen first
        {{{40, 40}}, {0, 0}},                      // empty
    };
    for (const Case& c : cases) {
        CoveredColumns covered;
        // A screen 100 columns wide and 3 rows high; only the middle row is covered below.
        covered.reset(100, 3);
        for (const Columns& columns : c.covers) {
            covered.cover(1, columns);
        }
        EXPECT_EQ(covered.at(1), c.held) << "after " << c.covers.size() << " covers";
        EXPECT_EQ(covered.at(0), (Columns{0, 0})) << "other rows untouched";
    }
}

// Copying a row ourselves draws exactly what SDL's blit of the same run-length encoded sprite
// draws, on screens with and without an alpha channel, except where the row is covered, which keeps
// what was there.
TEST(CopyRow, DrawsSdlsPixelsOutsideTheCoveredColumns) {
    constexpr int kWidth = 80;
    constexpr int kSprite = 60;
    // Transparent, then translucent with a gap and an opaque pixel in it, then opaque.
    SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, kSprite, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int x = 0; x < kSprite; ++x) {
        // Between the fixed stretches alpha runs through multiples of 9, from 36 at column 4 to
        // 252 at column 28, then wraps to 5 at column 29. None of these is 0 or 255, so each one
        // has to be blended.
        const Uint32 alpha = x < 4 || (x >= 12 && x < 15) ? 0
                             : x == 20 || x >= 30         ? 255
                                                          : static_cast<Uint32>(x * 9) % 256;
        row_of(*made, 0)[x] = alpha << 24 | static_cast<Uint32>(x * 6151 % 0xFFFFFF);
    }
    struct Case {
        // Screen column of the sprite's first pixel. At -12 the sprite loses its first 12 columns,
        // and at 40 it runs 20 past the right edge.
        int left;
        Columns covered;
    };
    // The covers fall on different parts of the sprite. With the sprite at 10, columns 20-35 hide
    // its columns 10-25, inside the blended part; at 25, columns 60-70 hide its columns 35-45 and
    // leave opaque pixels to copy on both sides. One case covers the whole screen, another just
    // the sprite's last pixel.
    const std::vector<Case> cases = {{10, {0, 0}},  {10, {20, 35}}, {-12, {0, 0}},
                                     {-12, {5, 9}}, {40, {0, 45}},  {40, {50, 80}},
                                     {30, {0, 80}}, {0, {59, 60}},  {25, {60, 70}}};
    const std::vector<std::pair<Uint32, Uint32>> layouts = {
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888},
        {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888}};
    for (const auto& [sprite_format, format] : layouts) {
        // The condition for using copy_row at all: it is asked of each pair of formats before any
        // row is copied.
        ASSERT_TRUE(platform::sdl::copies_directly(sprite_format, format));
        SurfacePtr sprite(SDL_ConvertSurfaceFormat(made.get(), sprite_format, 0));
        SurfacePtr encoded(SDL_ConvertSurfaceFormat(made.get(), sprite_format, 0));
        SDL_SetSurfaceBlendMode(sprite.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceBlendMode(encoded.get(), SDL_BLENDMODE_BLEND);
        // Only the copy given to SDL is encoded, as SpriteRuns finds no runs in an encoded
        // surface.
        SDL_SetSurfaceRLE(encoded.get(), 1);
        const SpriteRuns runs(*sprite);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " at " +
                         std::to_string(c.left) + ", covered " + std::to_string(c.covered.first) +
                         "-" + std::to_string(c.covered.second));
            SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, format));
            SurfacePtr sdls(SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, format));
            for (int x = 0; x < kWidth; ++x) {
                // The background changes from column to column, so a pixel drawn one place off, or
                // left undrawn, does not pass by chance. The red value wraps past 255 from column
                // 64 on.
                row_of(*ours, 0)[x] = row_of(*sdls, 0)[x] = SDL_MapRGB(
                    ours->format, static_cast<Uint8>(x * 4), 200, static_cast<Uint8>(255 - x * 3));
            }
            // Taken before the blit below draws over it; covered columns are compared with this.
            const std::vector<Uint32> before(row_of(*sdls, 0), row_of(*sdls, 0) + kWidth);
            // SDL writes the clipped rectangle back into this one, so it is made anew for each
            // blit and copy_row gets the unclipped c.left.
            SDL_Rect at{c.left, 0, kSprite, 1};
            ASSERT_EQ(SDL_BlitSurface(encoded.get(), nullptr, sdls.get(), &at), 0);
            platform::sdl::copy_row(runs, 0, row_of(*ours, 0), c.left, kWidth, c.covered);
            // Leaves out bits that belong to no channel, such as the top byte of a format without
            // alpha, whose value means nothing.
            const Uint32 colour = ours->format->Rmask | ours->format->Gmask | ours->format->Bmask |
                                  ours->format->Amask;
            for (int x = 0; x < kWidth; ++x) {
                const bool covered = x >= c.covered.first && x < c.covered.second;
                const Uint32 expected =
                    covered ? before[static_cast<std::size_t>(x)] : row_of(*sdls, 0)[x];
                ASSERT_EQ(row_of(*ours, 0)[x] & colour, expected & colour) << "column " << x;
            }
        }
    }
    // An opaque sprite's row is copied as SDL copies one without blending.
    SurfacePtr opaque(SDL_ConvertSurfaceFormat(made.get(), SDL_PIXELFORMAT_RGB888, 0));
    // The conversion dropped the alpha, so all 60 columns now count as solid, even those that were
    // transparent, and the row needs no runs.
    SDL_SetSurfaceBlendMode(opaque.get(), SDL_BLENDMODE_NONE);
    for (const Case& c : cases) {
        SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, SDL_PIXELFORMAT_RGB888));
        SurfacePtr sdls(SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, SDL_PIXELFORMAT_RGB888));
        SDL_FillRect(ours.get(), nullptr, 0x123456);
        SDL_FillRect(sdls.get(), nullptr, 0x123456);
        SDL_Rect at{c.left, 0, kSprite, 1};
        ASSERT_EQ(SDL_BlitSurface(opaque.get(), nullptr, sdls.get(), &at), 0);
        platform::sdl::copy_opaque_row(row_of(*opaque, 0), kSprite, row_of(*ours, 0), c.left,
                                       kWidth, c.covered);
        for (int x = 0; x < kWidth; ++x) {
            const bool covered = x >= c.covered.first && x < c.covered.second;
            // Covered columns must still hold the fill colour. The mask drops the unused top byte.
            ASSERT_EQ(row_of(*ours, 0)[x] & 0xFFFFFF,
                      covered ? 0x123456u : row_of(*sdls, 0)[x] & 0xFFFFFF)
                << "opaque at " << c.left << ", column " << x;
        }
    }

    // Here red and blue sit in swapped places, so pixels copied as they are would change colour.
    EXPECT_FALSE(platform::sdl::copies_directly(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888));
    // A 16-bit screen cannot take 32-bit pixels unchanged.
    EXPECT_FALSE(platform::sdl::copies_directly(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB565));
    // SDL blends alpha in the low byte its own way.
    EXPECT_FALSE(
        platform::sdl::copies_directly(SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGBX8888));
}

}  // namespace
