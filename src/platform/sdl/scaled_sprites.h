#pragma once

#include <SDL.h>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <list>
#include <map>
#include <tuple>
#include <utility>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_runs.h"

namespace platform::sdl {

// One picture at the size and mirroring it is drawn at.
struct ScaledKey {
    int atlas = 0;
    SDL_Rect source{};
    int w = 0;
    int h = 0;
    bool mirror_x = false;
    bool mirror_y = false;

    auto operator<=>(const ScaledKey& other) const {
        return std::tie(atlas, source.x, source.y, source.w, source.h, w, h, mirror_x, mirror_y) <=>
               std::tie(other.atlas, other.source.x, other.source.y, other.source.w, other.source.h,
                        other.w, other.h, other.mirror_x, other.mirror_y);
    }
    bool operator==(const ScaledKey& other) const { return (*this <=> other) == 0; }
};

// A sprite scaled, or the rows [first_row, first_row + surface->h) of it, with its longest run
// of opaque rows (counted in `surface`) and, when see-through, its runs, found where it was made.
struct ScaledPart {
    ScaledKey key;
    SurfacePtr surface;
    int first_row = 0;
    std::pair<int, int> opaque_rows{0, 0};
    SpriteRuns runs{};
};

// What a frame needs to know of a sprite just made, worked out wherever it was made. A
// see-through one is held as its runs alone, as SDL's own encoding would hold it.
ScaledPart describe(const ScaledKey& key, SurfacePtr surface, int first_row = 0);

// Sprites already scaled to the size they are drawn at, so that the software renderer copies
// them unscaled frame after frame. Bounded by bytes: the least recently used go first, but never
// one used in the frame under way, so a frame may hold on to what it has found.
class ScaledSprites {
  public:
    struct Entry {
        SurfacePtr surface;  // none for a see-through one until SDL must blend it
        SpriteRuns runs;     // of a see-through one, which we copy ourselves
        // Every pixel of one held as its runs, once it is drawn turned: smoothing reads the
        // colour of transparent pixels too.
        SurfacePtr turning;
        TexturePtr texture;   // for the turns SDL's renderer draws: tinted, faded, quarter turns
        bool opaque = false;  // copied without blending unless faded
        // The longest run of rows in which every pixel is opaque: [first, second), counted in
        // the whole picture.
        std::pair<int, int> opaque_rows{0, 0};
        // Only rows [first_row, first_row + surface->h) of the whole picture are held when the
        // rest never shows; `whole` once a kept part proved too small, so it is not cut again.
        int first_row = 0;
        bool whole = false;
        long made_in_frame = 0;

        int width() const { return surface ? surface->w : runs.width(); }
        int rows_held() const { return surface ? surface->h : runs.height(); }
        Uint32 format() const { return surface ? surface->format->format : runs.format(); }
        bool holds_rows(int from, int to) const {
            return (surface || !runs.empty()) && from >= first_row && to <= first_row + rows_held();
        }
        // The opaque rows among those held, counted in the whole picture.
        std::pair<int, int> held_opaque_rows() const {
            const int held_to = first_row + rows_held();
            return {std::max(opaque_rows.first, first_row), std::min(opaque_rows.second, held_to)};
        }
    };

    explicit ScaledSprites(std::size_t budget_bytes) : budget_(budget_bytes) {}

    // Starts a frame at `now` (seconds): what it finds or inserts stays until the next one.
    void begin_frame(double now);
    // Drops the entries no frame has used for longer than `idle_seconds`, or, for those that
    // hold at most `small_bytes`, longer than `small_idle_seconds`.
    void drop_idle(double idle_seconds, std::size_t small_bytes = 0, double small_idle_seconds = 0);
    void set_budget(std::size_t budget_bytes) { budget_ = budget_bytes; }

    // The entry, now the most recently used; null when not held.
    Entry* find(const ScaledKey& key);
    // Holds `surface` under `key`, then drops the least recently used others while over budget.
    // A surface holding only some rows of the picture says which is its first.
    Entry& insert(const ScaledKey& key, SurfacePtr surface, int first_row = 0);
    // The same for a part made elsewhere, whose opaque rows are known already.
    Entry& insert(ScaledPart part);
    // The entry's picture on a surface, for SDL to blend: made again from its runs when it is
    // held as those alone, and kept from then on. Its transparent pixels come back as 0, which
    // blending never shows, but turning would: it smooths across them.
    SDL_Surface* picture(const ScaledKey& key);
    // Gives an entry its texture, or its every pixel for turning; counted against the budget
    // like the surface.
    void attach(const ScaledKey& key, TexturePtr texture);
    void attach(const ScaledKey& key, SurfacePtr turning);
    // Gives an entry a new surface holding rows [first_row, ...) of its picture, and its runs,
    // keeping the entry itself (so what the frame has found stays valid); what it kept for
    // turning goes.
    void reshape(const ScaledKey& key, SurfacePtr surface, int first_row, SpriteRuns runs);
    long frame() const { return frame_; }

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return order_.size(); }

  private:
    struct Held {
        ScaledKey key;
        Entry entry;
        std::size_t bytes = 0;
        long frame = 0;
        double used_at = 0;
    };
    using Order = std::list<Held>;

    void touch(Held& held) const;
    void trim(const Held* keep);
    void erase(Order::iterator held);
    void add_bytes(Held& held, std::size_t bytes);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    long frame_ = 0;  // 0 until the first frame: nothing is kept back from trimming
    double now_ = 0;
    Order order_;  // most recently used first
    std::map<ScaledKey, Order::iterator> index_;
};

// The longest run of rows of `surface` in which every pixel is opaque, [first, second); a surface
// without an alpha channel is opaque throughout.
std::pair<int, int> opaque_rows(SDL_Surface& surface);

// Rows [from, to) of `surface` on a surface of their own, copied as they are, to be blitted the
// same way: blending, and run-length encoding, as the original has them.
SurfacePtr copy_rows(SDL_Surface& surface, int from, int to);

// `format`, or the same layout with an alpha channel where `format` has none.
Uint32 with_alpha(Uint32 format);

// `source` of `page` scaled to `w` x `h` with bilinear filtering, mirrored as asked, in the
// pixel `format` it will be copied onto (the page's own when not given), with an alpha channel
// added when it has see-through pixels. Fully opaque results copy without blending. Others
// blend; those we cannot copy ourselves onto `format` are left to SDL's run-length encoding,
// so that their transparent runs cost nothing there either.
SurfacePtr scale_sprite(SDL_Surface& page, const SDL_Rect& source, int w, int h, bool mirror_x,
                        bool mirror_y, Uint32 format = SDL_PIXELFORMAT_UNKNOWN);
// The sprite `key` names, made from its `page`.
inline SurfacePtr scale_sprite(SDL_Surface& page, const ScaledKey& key, Uint32 format) {
    return scale_sprite(page, key.source, key.w, key.h, key.mirror_x, key.mirror_y, format);
}

}  // namespace platform::sdl
