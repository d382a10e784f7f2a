#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/atlas_pages.h"
#include "platform/sdl/cache_policy.h"
#include "platform/sdl/hidden_rows.h"
#include "platform/sdl/page_cache.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/scaled_sprites.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_placement.h"
#include "platform/sdl/sprite_runs.h"

namespace platform::sdl {

// Draws onto the surface of SDL's software renderer by copying sprites kept scaled to the size
// they are drawn at: scaling a screen-wide picture every frame is what a processor cannot
// afford, while one that only slides keeps its size.
//
// A frame is planned first (which sprite goes where, and which are not yet made), then the
// missing sprites are made, page by page on workers, then what shows is copied back to front,
// leaving out the rows nearer opaque pictures hide. Sprites coming on screen, and those the
// scene says will show soon, are made ahead on the workers.
class SoftwareCompositor final : public Painter {
  public:
    // `target` is the surface a renderer without a window draws into; a window's surface is
    // found from the renderer.
    SoftwareCompositor(SDL_Renderer& renderer, const engine::AssetCatalog& assets, engine::Log& log,
                       const CachePolicy& policy, SDL_Surface* target = nullptr);

    void set_language(std::string language) override { language_ = std::move(language); }
    void paint(const engine::Camera& camera, const engine::DrawList& items) override;
    void preload() override;
    // Also scales the pictures to the size `camera` will show them at, with only the rows that
    // will show when their place is known.
    void read_ahead(const engine::Camera& camera,
                    const std::vector<engine::SoonShown>& pictures) override;
    std::size_t pages_held() const override { return surfaces_.held(); }
    std::size_t reading_ahead() const override { return pages_.reading_ahead(); }

    std::size_t scaled_bytes() const { return scaled_.bytes(); }
    // Sprites made ahead and not yet shown.
    std::size_t sprites_ready() const { return ready_.size(); }

  private:
    // One copy of a sprite onto the screen, planned before anything is copied.
    struct Blit {
        ScaledKey key;
        int left;
        int top;
        float rotation;
        SDL_Color mod;
        SDL_FPoint pivot;                       // inside the scaled picture
        HiddenRows::Rows expected_opaque;       // rows of it opaque for sure, by the manifest
        ScaledSprites::Entry* entry = nullptr;  // found once the frame's sprites are made
        std::vector<HiddenRows::Rows> rows{};   // screen rows that show
        // Where the columns nearer pictures cover in each of those rows are noted, when we copy
        // it ourselves rather than SDL.
        std::optional<std::size_t> covered_from{};
    };
    // A sprite the frame draws that is not yet made, and its page.
    struct Missing {
        ScaledKey key;
        std::size_t page;
    };
    // Making the sprites of one page on a worker.
    struct Making {
        std::size_t page;
        PageReader::Ticket ticket;
        bool reads;  // the page too, not held before
    };
    // A sprite made ahead, waiting for its frame rather than among the scaled ones, where the
    // pictures on show would push it out before then.
    struct Ready {
        ScaledPart part;
        double since = 0;
        double wait = 0;            // for its frame, then it goes
        bool rows_planned = false;  // made with the rows a frame will show, by the plan
    };

    // Planning (software_compositor_plan.cpp).
    SDL_Surface* target_surface() const;
    // The rows of a picture with its top at screen row `top` that `rows` (screen rows, top
    // first) show: from the first shown to the last, counted in the picture; empty when none.
    static HiddenRows::Rows shown_span(int top, const std::vector<HiddenRows::Rows>& rows);
    // Whether keeping only `kept` of a picture `height` rows tall saves enough to be worth a copy.
    bool worth_cutting(std::size_t row_bytes, int height, HiddenRows::Rows kept) const;
    // The rows each sprite to be made keeps, from the span its frames show of it: one row stands
    // in when none shows, and the whole picture when cutting would save too little.
    void settle_rows_to_keep(std::map<ScaledKey, HiddenRows::Rows>& keep) const;
    static ScaledKey scaled_key(const engine::SpriteFrame& frame, const SpritePlacement& place);
    static HiddenRows::Rows expected_opaque(const engine::SpriteFrame& frame, bool mirror_y,
                                            int height);
    void plan_copy(const engine::SpriteFrame& frame, const SpritePlacement& place, float rotation,
                   SDL_Color mod);
    void plan_rows_to_keep(const SDL_Surface& target);
    // Starts making the sprites drawn just off the screen.
    void read_ahead_coming();
    // Reads the pages `wanted` names on workers, scaling their sprites with `keep`'s rows.
    void start_reading(std::map<std::size_t, std::vector<ScaledKey>>& wanted,
                       const SDL_Surface* target, const std::map<ScaledKey, HiddenRows::Rows>& keep,
                       double wait);

    // Making (software_compositor_make.cpp).
    static void scale_all(SDL_Surface& page, const std::vector<ScaledKey>& keys, Uint32 format,
                          PageWork& work, const std::vector<HiddenRows::Rows>& keep = {});
    void make_missing_sprites();
    // The missing sprites of the page that `at` starts, past which it moves; those made ahead
    // join the scaled ones on the way.
    std::vector<ScaledKey> still_missing(std::size_t& at);
    // Takes what the page's reading ahead made; whether any of `keys` is still to be made.
    bool take_read_ahead(std::size_t page, std::vector<ScaledKey>& keys);
    std::optional<Making> start_making(std::size_t page, std::vector<ScaledKey> keys,
                                       const SDL_Surface& target);
    void finish_making(const Making& making);
    // `key`'s sprite scaled from its page, read now if need be.
    SurfacePtr scale_now(const ScaledKey& key, const SDL_Surface& target);
    ScaledSprites::Entry* scaled_for(const Blit& blit, const SDL_Surface& target);
    void make_whole(const Blit& blit, const SDL_Surface& target);
    // Moves a sprite made ahead among the scaled ones.
    void take_ready(std::map<ScaledKey, Ready>::iterator ready);
    SurfacePtr read_surface(std::size_t index);
    bool readable(std::size_t index);
    // Hands pages read ahead to their cache: all of them with `wait`, else those that are done.
    void collect_read_ahead(bool wait);
    void collect(std::size_t index);

    // Copying (software_compositor_copy.cpp).
    void copy_planned(SDL_Surface& target);
    void keep_only_rows_that_show();
    // Whether the blit is a plain copy of pixels we make ourselves, onto a screen we can write.
    static bool copied_by_us(const Blit& blit, const SDL_Surface& target);
    // Notes the columns each shown row of the blit covers with opaque pixels.
    void cover_columns(const Blit& blit);
    void copy_blit(SDL_Surface& target, const Blit& blit);
    void copy_by_us(SDL_Surface& target, const Blit& blit) const;
    void turn_blit(SDL_Surface& target, const Blit& blit);
    // The picture with every pixel, as turning needs it.
    SDL_Surface* turnable(const Blit& blit, const SDL_Surface& target);

    SDL_Renderer& renderer_;
    const engine::AssetCatalog& assets_;
    engine::Log& log_;
    const CachePolicy policy_;
    SDL_Surface* target_;
    std::string language_ = "ja";
    // Decoded pages to scale from.
    PageCache<SurfacePtr> surfaces_;
    ScaledSprites scaled_;
    // The frame's plan.
    std::vector<Blit> blits_;
    std::vector<Missing> missing_;
    std::map<ScaledKey, HiddenRows::Rows> keep_;  // rows to make of the sprites missing
    SDL_Rect screen_{};                           // the target's, for the frame under way
    std::vector<ScaledKey> coming_;               // sprites drawn this frame wholly off the screen
    HiddenRows hidden_;
    std::vector<HiddenRows::Rows> rows_;
    CoveredColumns covered_;
    std::vector<Columns> covered_log_;  // for each blit's shown rows, in the walk's order
    // Made ahead.
    std::vector<double> ready_wait_;  // how long what each page's reading makes waits
    std::map<ScaledKey, Ready> ready_;
    std::set<ScaledKey> rows_planned_;  // being read ahead with only the rows that will show
    AtlasPages pages_;                  // last, so that its readers stop first
};

}  // namespace platform::sdl
