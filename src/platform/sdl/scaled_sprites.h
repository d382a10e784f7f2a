#pragma once

#include <SDL.h>

#include <compare>
#include <cstddef>
#include <list>
#include <map>
#include <tuple>

#include "platform/sdl/sdl_handles.h"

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

// Sprites already scaled to the size they are drawn at, so that the software renderer copies
// them unscaled frame after frame. Bounded by bytes: the least recently used go first.
class ScaledSprites {
  public:
    struct Entry {
        SurfacePtr surface;
        TexturePtr texture;   // made only for turned drawing, which needs the renderer
        bool opaque = false;  // copied without blending unless faded
    };

    explicit ScaledSprites(std::size_t budget_bytes) : budget_(budget_bytes) {}

    // The entry, now the most recently used; null when not held.
    Entry* find(const ScaledKey& key);
    // Holds `surface` under `key`, then drops the least recently used others while over budget.
    Entry& insert(const ScaledKey& key, SurfacePtr surface);
    // Gives an entry its texture; counted against the budget like the surface.
    void attach(const ScaledKey& key, TexturePtr texture);

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return order_.size(); }

  private:
    struct Held {
        ScaledKey key;
        Entry entry;
        std::size_t bytes = 0;
    };
    using Order = std::list<Held>;

    void trim(const Held* keep);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    Order order_;  // most recently used first
    std::map<ScaledKey, Order::iterator> index_;
};

// `source` of `page` scaled to `w` x `h` with bilinear filtering, mirrored as asked, in the
// pixel `format` it will be copied onto (the page's own when not given). Fully opaque results copy
// without blending; others are run-length encoded, so transparent runs cost nothing and opaque ones
// are plain copies.
SurfacePtr scale_sprite(SDL_Surface& page, const SDL_Rect& source, int w, int h, bool mirror_x,
                        bool mirror_y, Uint32 format = SDL_PIXELFORMAT_UNKNOWN);

}  // namespace platform::sdl
