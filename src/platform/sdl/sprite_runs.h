#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

using Columns = std::pair<int, int>;  // first column, one past the last

// A see-through sprite's rows as runs of pixels, which it holds: long opaque stretches to copy as
// they are, and the rest to blend pixel by pixel. Transparent stretches between them are neither
// kept nor looked at, and a copy can start at any row or column, which lets it leave out what a
// nearer picture hides. Short stretches are blended with their neighbours rather than run on
// their own: an outline's edge pixels come one or two at a time.
class SpriteRuns {
  public:
    // Eight bytes, as a landscape's outline makes many.
    struct Run {
        std::uint32_t at_and_opaque;  // where its pixels begin among the held ones; top bit opaque
        std::uint16_t from;
        std::uint16_t to;

        std::size_t at() const { return at_and_opaque & ~kOpaqueBit; }
        bool opaque() const { return (at_and_opaque & kOpaqueBit) != 0; }
    };
    static constexpr std::uint32_t kOpaqueBit = std::uint32_t{1} << 31;
    static constexpr int kShortestCopied = 16;   // opaque pixels in a row that run on their own
    static constexpr int kWidestBlendedGap = 8;  // transparent ones a blended run may span
    // Wider sprites, or ones with more pixels than a run can count, are left to SDL.
    static bool can_hold(int width, int height) {
        return width <= UINT16_MAX && static_cast<std::uint64_t>(width) * height < kOpaqueBit;
    }

    SpriteRuns() = default;
    // Of a surface of four bytes a pixel with an alpha channel that `can_hold`; empty for any
    // other.
    explicit SpriteRuns(SDL_Surface& surface);

    bool empty() const { return starts_.empty(); }
    int width() const { return width_; }
    int height() const { return empty() ? 0 : static_cast<int>(starts_.size()) - 1; }
    Uint32 format() const { return format_; }
    std::span<const Run> row(int y) const {
        const auto at = static_cast<std::size_t>(y);
        return std::span(runs_).subspan(starts_[at], starts_[at + 1] - starts_[at]);
    }
    const Uint32* pixels(const Run& run) const { return pixels_.data() + run.at(); }
    // The widest run of opaque pixels in row `y`; empty when it has none.
    Columns widest_opaque(int y) const { return widest_[static_cast<std::size_t>(y)]; }
    // Rows [from, to) alone, as `copy_rows` cuts their surface.
    SpriteRuns rows(int from, int to) const;
    // The picture on a surface again, for SDL to blend faded or tinted: it shows the same, though
    // transparent pixels lose their colour.
    SurfacePtr surface() const;
    std::size_t bytes() const {
        return runs_.size() * sizeof(Run) + starts_.size() * sizeof(std::size_t) +
               widest_.size() * sizeof(Columns) + pixels_.size() * sizeof(Uint32);
    }

  private:
    int width_ = 0;
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
    std::vector<Run> runs_;
    std::vector<std::size_t> starts_;  // where each row's runs begin, and one past the last row
    std::vector<Columns> widest_;
    std::vector<Uint32> pixels_;
};

// Per screen row, the columns a picture drawn later covers with opaque pixels. One span a row,
// so a second span that neither touches nor overlaps the first is kept only when wider: less is
// left out than could be, never more.
class CoveredColumns {
  public:
    void reset(int width, int height);
    void cover(int row, Columns columns);
    Columns at(int row) const { return covered_[static_cast<std::size_t>(row)]; }

  private:
    int width_ = 0;
    std::vector<Columns> covered_;
};

// Whether sprites of the `sprite` pixel format copy onto a `target` surface without changing
// layout.
bool copies_directly(Uint32 sprite, Uint32 target);

// Copies row `y` of `runs` onto one row of the screen, the sprite's first column at `left`,
// leaving out the screen columns `covered` and those off the screen (`width` wide). The pixels
// are those SDL's blit of the sprite run-length encoded draws. For layouts that
// `copies_directly`.
void copy_row(const SpriteRuns& runs, int y, Uint32* screen_row, int left, int width,
              Columns covered);
// The same for a row of an opaque sprite, `sprite_width` pixels.
void copy_opaque_row(const Uint32* sprite_row, int sprite_width, Uint32* screen_row, int left,
                     int width, Columns covered);

}  // namespace platform::sdl
