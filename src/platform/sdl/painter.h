#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/asset_catalog.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "platform/hidden_rows.h"
#include "platform/sdl/page_cache.h"
#include "platform/sdl/page_reader.h"
#include "platform/sdl/scaled_sprites.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_runs.h"

namespace engine {
class Log;
}

namespace platform::sdl {

// Turns a draw list into pixels on one SDL renderer: the window's, or a software renderer for
// screenshots and benchmarks, with the same code. Atlas pages are read when first drawn from
// and let go once unused for a while.
//
// On SDL's software renderer sprites are kept scaled to the size they are drawn at and copied
// straight onto the renderer's surface: scaling a screen-wide layer every frame is what a
// processor cannot afford, while a layer that only slides keeps its size.
class Painter {
  public:
    // What shows where nothing is drawn.
    static constexpr SDL_Color kBackground{191, 230, 255, 255};
    // A page not read for this long is let go; reading it again costs a few tens of ms.
    static constexpr double kPageIdleSeconds = 3;
    // A page read ahead waits this long for the frame that needs it: a season's sweep takes a
    // few seconds to reach the middle, longer while the train stands.
    static constexpr double kReadAheadSeconds = 30;
    // Room for two background sets and all that moves in front, so a change of set keeps both
    // while it shows: at least this much, or this many screens' worth on a large screen.
    static constexpr std::size_t kScaledBudgetBytes = std::size_t{48} << 20;
    static constexpr std::size_t kScaledBudgetScreens = 13;
    // A scaled sprite not drawn for this long is dropped: a set left behind, a car gone by.
    static constexpr double kScaledIdleSeconds = 3;
    // One this small stays longer: a button's lit face, shown every few seconds in turn, would
    // otherwise cost a read of its whole page each time.
    static constexpr std::size_t kSmallScaledBytes = std::size_t{64} << 10;
    static constexpr double kSmallScaledIdleSeconds = 60;
    // A new scaled sprite keeps only the rows that show when that saves at least this much.
    static constexpr std::size_t kKeepRowsFromBytes = std::size_t{64} << 10;
    // A page larger than this (a piece of a background set) is let go as soon as its sprites
    // are made, so that no two sets are held at once; smaller ones wait for the idle time.
    static constexpr std::size_t kLargePageBytes = std::size_t{3} << 20;
    // A sprite about to come on screen this large is scaled ahead even from a page held, since
    // scaling it would hold up its first frame: a season's overlay.
    static constexpr std::size_t kLargeComingBytes = std::size_t{1} << 20;
    // A sprite scaled ahead of coming on screen waits this long for it: a car turning back
    // off screen should not keep its pictures for the wait of a season's.
    static constexpr double kComingWaitSeconds = 3;
    // Decoded pages being read side by side and not yet used: about one background set.
    static constexpr std::size_t kReadingBudgetBytes = std::size_t{20} << 20;

    // `software_target` is the surface a software renderer without a window draws into; a
    // window's surface is found from the renderer. Atlases that cannot be read are logged and
    // their sprites skipped.
    Painter(SDL_Renderer& renderer, const engine::AssetCatalog& assets, engine::Log& log,
            SDL_Surface* software_target = nullptr);

    // "ja" or "en": which picture a text key shows.
    void set_language(std::string language) { language_ = std::move(language); }
    // Clears and draws the list, farther first as given, seen through `camera`.
    void paint(const engine::Camera& camera, const engine::DrawList& items);
    // Reads every atlas page now rather than when first drawn.
    void preload();
    // Starts reading the pages of pictures about to show, and on the software renderer scaling
    // the pictures to the size `camera` will show them at, so that the frame which shows them
    // need not wait. What arrives is held until that frame, within a wait.
    void read_ahead(const engine::Camera& camera, const std::vector<engine::SoonShown>& pictures);

    bool software() const { return software_; }
    std::size_t pages_held() const { return software_ ? surfaces_.held() : textures_.held(); }
    std::size_t scaled_bytes() const { return scaled_.bytes(); }
    std::size_t reading_ahead() const;
    std::size_t sprites_ready() const { return ready_.size(); }

  private:
    struct Placement {
        SDL_FRect target;  // before turning
        SDL_FPoint pivot;  // inside target
        bool mirror_x;
        bool mirror_y;
    };

    void draw_sprite(const engine::Camera& camera, const engine::SpriteFrame& frame,
                     engine::Vec2 centre, engine::Vec2 scale, float rotation, float alpha,
                     const engine::Color& tint);
    void draw_text(const engine::Camera& camera, const engine::DrawItem& item);
    void copy_texture(const engine::SpriteFrame& frame, const Placement& place, float rotation,
                      SDL_Color mod);
    // One software copy of the frame, planned first so that hidden rows can be left out.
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

    // Where a sprite lands on the screen, the size it is scaled to there, and the rows of it
    // the manifest says are opaque at that size.
    static Placement placement(const engine::Camera& camera, const engine::SpriteFrame& frame,
                               engine::Vec2 anchor, engine::Vec2 scale);
    static ScaledKey scaled_key(const engine::SpriteFrame& frame, const Placement& place);
    static HiddenRows::Rows expected_opaque(const engine::SpriteFrame& frame, bool mirror_y,
                                            int height);
    void copy_scaled(const engine::SpriteFrame& frame, const Placement& place, float rotation,
                     SDL_Color mod);
    // Starts reading the pages of sprites drawn just off the screen.
    void read_ahead_coming();
    // Reads the pages `wanted` names on workers, scaling their sprites with `keep`'s rows.
    void start_reading(std::map<std::size_t, std::vector<ScaledKey>>& wanted,
                       const SDL_Surface* target, const std::map<ScaledKey, HiddenRows::Rows>& keep,
                       double wait);
    void copy_planned(SDL_Surface& target);
    void plan_rows_to_keep(const SDL_Surface& target);
    void keep_only_rows_that_show();
    void make_whole(const Blit& blit, const SDL_Surface& target);
    // Whether the blit is a plain copy of pixels we make ourselves, onto a screen we can write.
    static bool copied_by_us(const Blit& blit, const SDL_Surface& target);
    // Notes the columns each shown row of the blit covers with opaque pixels.
    void cover_columns(const Blit& blit);
    void copy_blit(SDL_Surface& target, const Blit& blit);
    void copy_by_us(SDL_Surface& target, const Blit& blit) const;
    void turn_blit(SDL_Surface& target, const Blit& blit);
    // The picture with every pixel, as turning needs it.
    SDL_Surface* turnable(const Blit& blit, const SDL_Surface& target);
    ScaledSprites::Entry* scaled_for(const Blit& blit, const SDL_Surface& target);
    // `key`'s sprite scaled from its page, read now if need be.
    SurfacePtr scale_now(const ScaledKey& key, const SDL_Surface& target);
    static std::size_t scaled_budget(const SDL_Surface& target);
    void make_missing_sprites();
    SDL_Surface* target_surface() const;
    TexturePtr read_texture(std::size_t index);
    SurfacePtr read_surface(std::size_t index);
    PageWork read_page(std::size_t index);
    std::function<PageWork()> page_reading(std::size_t index) const;
    std::size_t page_bytes(std::size_t index);
    // Whether the page's header can be read; if not, the page is logged and marked as failed.
    bool readable(std::size_t index);
    // Hands pages read ahead to their cache: all of them with `wait`, else those that are done.
    void collect_read_ahead(bool wait);
    void collect(std::size_t index);
    TexturePtr make_texture(SurfacePtr page, std::size_t index);
    double now() const;

    SDL_Renderer& renderer_;
    const engine::AssetCatalog& assets_;
    engine::Log& log_;
    bool software_ = false;
    SDL_Surface* software_target_;
    // Only one of the two holds pages: textures for an accelerated renderer, decoded pixels to
    // scale from for the software one.
    PageCache<TexturePtr> textures_;
    PageCache<SurfacePtr> surfaces_;
    ScaledSprites scaled_{kScaledBudgetBytes};
    // Software drawing plans the frame's copies first, noting the sprites not yet scaled, which
    // are then made page by page, then copies what shows.
    struct Missing {
        ScaledKey key;
        std::size_t page;
    };
    std::vector<Missing> missing_;
    std::map<ScaledKey, HiddenRows::Rows> keep_;  // rows to make of the sprites missing
    std::vector<Blit> blits_;
    SDL_Rect screen_{};              // the target's, for the frame under way
    std::vector<ScaledKey> coming_;  // sprites drawn this frame wholly off the screen
    HiddenRows hidden_;
    std::vector<HiddenRows::Rows> rows_;
    CoveredColumns covered_;
    std::vector<Columns> covered_log_;  // for each blit's shown rows, in the walk's order
    std::string language_ = "ja";
    std::vector<std::size_t> page_bytes_;  // decoded, from each page's header; 0 until known
    std::vector<std::optional<PageReader::Ticket>> reading_ahead_;
    std::vector<double> ready_wait_;  // how long what each page's reading makes waits
    // Sprites scaled ahead wait here rather than among the scaled ones, where the pictures on
    // show would push them out before their frame comes.
    struct Ready {
        ScaledPart part;
        double since = 0;
        double wait = kReadAheadSeconds;  // for its frame, then it goes
        bool rows_planned = false;        // made with the rows a frame will show, by the plan
    };
    std::map<ScaledKey, Ready> ready_;
    std::set<ScaledKey> rows_planned_;  // being read ahead with only the rows that will show
    // Moves a sprite read ahead among the scaled ones.
    void take_ready(std::map<ScaledKey, Ready>::iterator ready);
    PageReader reader_{PageReader::default_workers(), kReadingBudgetBytes};  // stops first
};

}  // namespace platform::sdl
