/*
 * Scales sprites out of decoded pages and keeps the results in a cache with a byte budget, ordered
 * by last use. A scaled surface carries its opacity in its blend mode; describing it adds the
 * opaque rows and, where possible, runs that replace its pixels, and insertion turns that into an
 * entry. Looking an entry up moves it to the front and stamps it with the current frame. Eviction
 * works from the back and passes over entries stamped with that frame, so a frame has to be begun
 * before its sprites are looked up.
 */
#include "platform/sdl/scaled_sprites.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/sdl/pixel_rows.h"

namespace platform::sdl {
namespace {

// Counts the pitch rather than the width, so padding at the end of rows is charged too.
std::size_t surface_bytes(const SDL_Surface& surface) {
    return static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
}

std::span<Uint32> row(SDL_Surface& surface, int y) {
    return {pixel_row(surface, y), static_cast<std::size_t>(surface.w)};
}

void mirror(SDL_Surface& surface, bool mirror_x, bool mirror_y) {
    if (mirror_x) {
        for (int y = 0; y < surface.h; ++y) {
            std::ranges::reverse(row(surface, y));
        }
    }
    if (mirror_y) {
        // The two indexes meet in the middle: with five rows, 0 swaps with 4 and 1 with 3, while
        // row 2 stays.
        for (int top = 0, bottom = surface.h - 1; top < bottom; ++top, --bottom) {
            std::ranges::swap_ranges(row(surface, top), row(surface, bottom));
        }
    }
}

bool opaque(SDL_Surface& surface) {
    return opaque_rows(surface) == std::pair{0, surface.h};
}

}  // namespace

// The alpha mask is whatever bits the colours leave free. RGB888 takes 32 bits with colours in the
// low 24, which leaves the top byte and gives ARGB8888. A 16-bit layout such as RGB565 has no room
// and falls through to the default.
Uint32 with_alpha(Uint32 format) {
    if (SDL_ISPIXELFORMAT_ALPHA(format)) {
        return format;
    }
    int bits = 0;
    Uint32 red = 0;
    Uint32 green = 0;
    Uint32 blue = 0;
    Uint32 alpha = 0;
    if (SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha) == SDL_TRUE &&
        bits == 32) {
        const Uint32 found =
            SDL_MasksToPixelFormatEnum(32, red, green, blue, ~(red | green | blue));
        if (found != SDL_PIXELFORMAT_UNKNOWN) {
            return found;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

// Finds the longest run of fully opaque rows, as a half-open range. A layout without alpha counts
// as opaque throughout, and a failed lock gives an empty range, so nothing is wrongly taken to
// hide what lies behind.
std::pair<int, int> opaque_rows(SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0 || surface.format->BytesPerPixel != 4) {
        return {0, surface.h};
    }
    // Locking gives back the pixels of a surface already run-length encoded.
    if (SDL_LockSurface(&surface) != 0) {
        return {0, 0};
    }
    std::pair<int, int> longest{0, 0};
    int run_from = 0;
    // Goes one step past the last row so that a run reaching the bottom is closed as well. With
    // five rows of which only row 1 is see-through, y = 1 records {0, 1} and y = 5 replaces it
    // with {2, 5}.
    for (int y = 0; y <= surface.h; ++y) {
        const bool opaque_row =
            y < surface.h && std::ranges::all_of(row(surface, y), [alpha](Uint32 p) {
                return (p & alpha) == alpha;
            });
        if (opaque_row) {
            continue;
        }
        if (y - run_from > longest.second - longest.first) {
            longest = {run_from, y};
        }
        run_from = y + 1;
    }
    SDL_UnlockSurface(&surface);
    return longest;
}

SurfacePtr copy_rows(SDL_Surface& surface, int from, int to) {
    from = std::clamp(from, 0, surface.h);
    to = std::clamp(to, from, surface.h);
    SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, surface.w, to - from, 32, surface.format->format));
    if (!out) {
        return nullptr;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(&surface, &mode);
    // Blending onto the blank new surface would darken half-transparent pixels; with no blending,
    // colour and alpha arrive unchanged. The source gets its own mode back afterwards.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_Rect part{0, from, surface.w, to - from};
    SDL_BlitSurface(&surface, &part, out.get(), nullptr);
    SDL_SetSurfaceBlendMode(&surface, mode);
    SDL_SetSurfaceBlendMode(out.get(), mode);
    SDL_SetSurfaceRLE(out.get(), SDL_HasSurfaceRLE(&surface) == SDL_TRUE ? 1 : 0);
    return out;
}

void ScaledSprites::begin_frame(double now) {
    ++frame_;
    now_ = now;
}

// Idle time is measured up to the start of the frame, and sprites used in this frame stay whatever
// the limit. The following position is taken first because erasing invalidates the current one.
void ScaledSprites::drop_idle(double idle_seconds, std::size_t small_bytes,
                              double small_idle_seconds) {
    for (auto held = order_.begin(); held != order_.end();) {
        const auto next = std::next(held);
        const double idle = held->bytes <= small_bytes ? small_idle_seconds : idle_seconds;
        if (held->frame != frame_ && now_ - held->used_at > idle) {
            erase(held);
        }
        held = next;
    }
}

void ScaledSprites::touch(Held& held) const {
    held.frame = frame_;
    held.used_at = now_;
}

ScaledSprites::Entry* ScaledSprites::find(const ScaledKey& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    // Splicing relinks the node without moving it, so the iterators held in the index stay valid.
    order_.splice(order_.begin(), order_, found->second);
    touch(*found->second);
    return &found->second->entry;
}

// Works without the cache. Opaque rows are counted here from the top of the part, not of the whole
// picture. When runs can be built they replace the surface; otherwise the surface stays.
ScaledPart describe(const ScaledKey& key, SurfacePtr surface, int first_row) {
    ScaledPart part{key, nullptr, first_row};
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (surface && SDL_GetSurfaceBlendMode(surface.get(), &mode) == 0) {
        part.opaque_rows = opaque_rows(*surface);
        if (mode == SDL_BLENDMODE_BLEND) {  // an opaque one is copied row by row as it is
            part.runs = SpriteRuns(*surface);
            if (!part.runs.empty()) {
                surface.reset();
            }
        }
    }
    part.surface = std::move(surface);
    return part;
}

ScaledSprites::Entry& ScaledSprites::insert(const ScaledKey& key, SurfacePtr surface,
                                            int first_row) {
    return insert(describe(key, std::move(surface), first_row));
}

ScaledSprites::Entry& ScaledSprites::insert(ScaledPart part) {
    const ScaledKey& key = part.key;
    SurfacePtr& surface = part.surface;
    const int first_row = part.first_row;
    if (const auto found = index_.find(key); found != index_.end()) {
        erase(found->second);
    }
    // Has to be measured before the surface and runs are moved into the entry.
    const std::size_t bytes = (surface ? surface_bytes(*surface) : 0) + part.runs.bytes();
    Entry entry;
    if (surface) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetSurfaceBlendMode(surface.get(), &mode);
        entry.opaque = mode == SDL_BLENDMODE_NONE;
    }
    // Shifts the rows to count from the top of the whole picture: rows 2 to 5 of a part starting
    // at row 10 become 12 to 15.
    entry.opaque_rows = {part.opaque_rows.first + first_row, part.opaque_rows.second + first_row};
    entry.first_row = first_row;
    entry.runs = std::move(part.runs);
    entry.surface = std::move(surface);
    entry.made_in_frame = frame_;
    order_.push_front({key, std::move(entry), bytes});
    touch(order_.front());
    index_.emplace(key, order_.begin());
    bytes_ += bytes;
    trim(&order_.front());
    return order_.front().entry;
}

// Swaps an entry's pixels for another set of rows without renewing its last use. The texture and
// turning copy are dropped because they were made from the old rows.
void ScaledSprites::reshape(const ScaledKey& key, SurfacePtr surface, int first_row,
                            SpriteRuns runs) {
    const auto found = index_.find(key);
    if (found == index_.end() || (!surface && runs.empty())) {
        return;
    }
    Held& held = *found->second;
    const std::size_t bytes = (surface ? surface_bytes(*surface) : 0) + runs.bytes();
    // When the entry shrinks, the unsigned difference wraps, and adding it wraps back to the right
    // total: 100 held and 40 new takes 60 off.
    bytes_ += bytes - held.bytes;
    held.bytes = bytes;
    held.entry.surface = std::move(surface);
    held.entry.texture.reset();
    held.entry.turning.reset();
    held.entry.runs = std::move(runs);
    held.entry.first_row = first_row;
    trim(&held);
}

void ScaledSprites::erase(Order::iterator held) {
    bytes_ -= held->bytes;
    // The key lives in the list node, so the index entry must go before the node does.
    index_.erase(held->key);
    order_.erase(held);
}

// Rebuilds the surface from the runs on first request, then keeps it and charges for it. Making
// room for it may evict other entries not used in this frame.
SDL_Surface* ScaledSprites::picture(const ScaledKey& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    Held& held = *found->second;
    if (!held.entry.surface && !held.entry.runs.empty()) {
        held.entry.surface = held.entry.runs.surface();
        if (held.entry.surface) {
            add_bytes(held, surface_bytes(*held.entry.surface));
        }
    }
    return held.entry.surface.get();
}

void ScaledSprites::attach(const ScaledKey& key, TexturePtr texture) {
    const auto found = index_.find(key);
    if (found == index_.end() || !texture) {
        return;
    }
    Held& held = *found->second;
    held.entry.texture = std::move(texture);
    // The texture holds a copy of every pixel.
    add_bytes(held, static_cast<std::size_t>(held.entry.width()) *
                        static_cast<std::size_t>(held.entry.rows_held()) * 4);
}

void ScaledSprites::attach(const ScaledKey& key, SurfacePtr turning) {
    const auto found = index_.find(key);
    if (found == index_.end() || !turning) {
        return;
    }
    Held& held = *found->second;
    const std::size_t bytes = surface_bytes(*turning);
    held.entry.turning = std::move(turning);
    add_bytes(held, bytes);
}

// Raises the entry's count along with the total, so that erasing it later takes off the same
// amount.
void ScaledSprites::add_bytes(Held& held, std::size_t bytes) {
    bytes_ += bytes;
    held.bytes += bytes;
    trim(&held);
}

// Walks from the least recently used towards the front. It may end above the budget if what
// remains is in use or is the entry to keep, so a sprite larger than the budget still survives its
// own insertion.
void ScaledSprites::trim(const Held* keep) {
    auto victim = order_.end();
    while (bytes_ > budget_ && victim != order_.begin()) {
        --victim;
        // Before the first frame every stamp is 0 and equals the current one, so the frame test is
        // left out then; otherwise nothing could be evicted.
        if (&*victim == keep || (frame_ != 0 && victim->frame == frame_)) {
            continue;
        }
        const auto next = std::next(victim);
        erase(victim);
        victim = next;
    }
}

SurfacePtr scale_sprite(SDL_Surface& page, const SDL_Rect& source, int w, int h, bool mirror_x,
                        bool mirror_y, Uint32 format) {
    if (format == SDL_PIXELFORMAT_UNKNOWN) {
        format = page.format->format;
    }
    // Made in the page's layout, which has an alpha channel; a window's surface may have none,
    // and a see-through sprite converted to it would show black where it should show nothing.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, page.format->format));
    if (!out) {
        return nullptr;
    }
    SDL_Rect from = source;
    // At equal size a plain copy is enough. The page is set not to blend so that its alpha is
    // copied rather than applied.
    if (w == source.w && h == source.h) {
        SDL_SetSurfaceBlendMode(&page, SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(&page, &from, out.get(), nullptr) != 0) {
            return nullptr;
        }
    } else if (SDL_SoftStretchLinear(&page, &from, out.get(), nullptr) != 0) {
        return nullptr;
    }
    mirror(*out, mirror_x, mirror_y);
    const bool solid = opaque(*out);
    // A sprite-sized change of layout after scaling is cheaper than keeping a whole page in a
    // second one.
    const Uint32 kept_in = solid ? format : with_alpha(format);
    // An opaque sprite takes the requested layout, a see-through one its counterpart with alpha:
    // for RGB888 that means RGB888 or ARGB8888.
    if (kept_in != out->format->format) {
        out.reset(SDL_ConvertSurfaceFormat(out.get(), kept_in, 0));
        if (!out) {
            return nullptr;
        }
    }
    // The blend mode set here is what later marks the sprite as opaque on insertion and decides
    // whether runs are tried.
    if (solid) {
        SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_NONE);
    } else {
        SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_BLEND);
        // Run-length encoding by SDL is asked for only where our own runs cannot serve.
        const bool ours = copies_directly(kept_in, format) && SpriteRuns::can_hold(w, h);
        SDL_SetSurfaceRLE(out.get(), ours ? 0 : 1);
    }
    return out;
}

}  // namespace platform::sdl
