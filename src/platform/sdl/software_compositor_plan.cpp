// The software compositor's frame, and its plan: which sprite goes where, which are still to be
// made and with which of their rows, and which to make ahead.
#include "platform/sdl/software_compositor.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::sdl {

SoftwareCompositor::SoftwareCompositor(SDL_Renderer& renderer, const engine::AssetCatalog& assets,
                                       engine::Log& log, const CachePolicy& policy,
                                       SDL_Surface* target)
    : renderer_(renderer),
      assets_(assets),
      log_(log),
      policy_(policy),
      target_(target),
      surfaces_(
          assets.atlases().size(), [this](std::size_t index) { return read_surface(index); },
          policy.page_idle_seconds, policy.read_ahead_seconds),
      scaled_(policy.scaled_budget_bytes),
      ready_wait_(assets.atlases().size(), policy.read_ahead_seconds),
      // Pages to scale from need four bytes a pixel.
      pages_(assets, log, true, policy.reading_budget_bytes) {
    // What SDL's renderer turns looks smooth rather than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

SDL_Surface* SoftwareCompositor::target_surface() const {
    if (target_ != nullptr) {
        return target_;
    }
    SDL_Window* window = SDL_RenderGetWindow(&renderer_);
    return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

void SoftwareCompositor::paint(const engine::Camera& camera, const engine::DrawList& items) {
    collect_read_ahead(false);
    SDL_Surface* target = target_surface();
    if (target == nullptr) {
        return;
    }
    const std::size_t screen =
        static_cast<std::size_t>(target->pitch) * static_cast<std::size_t>(std::max(target->h, 0));
    scaled_.set_budget(policy_.scaled_budget(screen));
    scaled_.begin_frame(painter_clock());
    blits_.clear();
    screen_ = {0, 0, target->w, target->h};
    each_shown_sprite(
        camera, items, assets_, language_,
        [this](const engine::SpriteFrame& frame, const SpritePlacement& place, float rotation,
               SDL_Color mod) { plan_copy(frame, place, rotation, mod); });
    read_ahead_coming();
    plan_rows_to_keep(*target);
    make_missing_sprites();
    copy_planned(*target);
    scaled_.drop_idle(policy_.scaled_idle_seconds, policy_.small_scaled_bytes,
                      policy_.small_scaled_idle_seconds);
    surfaces_.drop_idle(painter_clock());
}

HiddenRows::Rows SoftwareCompositor::shown_span(int top,
                                                const std::vector<HiddenRows::Rows>& rows) {
    if (rows.empty()) {
        return {0, 0};
    }
    return {rows.front().first - top, rows.back().second - top};
}

bool SoftwareCompositor::worth_cutting(std::size_t row_bytes, int height,
                                       HiddenRows::Rows kept) const {
    return policy_.worth_cutting(row_bytes, height, kept.second - kept.first);
}

void SoftwareCompositor::settle_rows_to_keep(std::map<ScaledKey, HiddenRows::Rows>& keep) const {
    for (auto& [key, rows] : keep) {
        if (rows.first >= rows.second) {
            rows = {0, 1};
        }
        if (!worth_cutting(static_cast<std::size_t>(key.w) * 4, key.h, rows)) {
            rows = {0, key.h};
        }
    }
}

ScaledKey SoftwareCompositor::scaled_key(const engine::SpriteFrame& frame,
                                         const SpritePlacement& place) {
    // Whole pixels: the size rounds up and the corner down, so abutting strips never part.
    return {frame.atlas,
            {frame.x, frame.y, frame.w, frame.h},
            static_cast<int>(std::ceil(place.target.w - 1e-3f)),
            static_cast<int>(std::ceil(place.target.h - 1e-3f)),
            place.mirror_x,
            place.mirror_y};
}

HiddenRows::Rows SoftwareCompositor::expected_opaque(const engine::SpriteFrame& frame,
                                                     bool mirror_y, int height) {
    // The opaque rows on screen, before the sprite is made: two source rows in from either end,
    // since smoothing blends each row with its neighbours.
    const int source_h = frame.h;
    const auto [opaque_from, opaque_to] = mirror_y ? std::pair{source_h - frame.opaque_rows.second,
                                                               source_h - frame.opaque_rows.first}
                                                   : frame.opaque_rows;
    const auto on_screen = [&](int row) {
        return static_cast<double>(row) * height / std::max(source_h, 1);
    };
    return {static_cast<int>(std::ceil(on_screen(opaque_from + 2))),
            static_cast<int>(std::floor(on_screen(opaque_to - 2)))};
}

void SoftwareCompositor::plan_copy(const engine::SpriteFrame& frame, const SpritePlacement& place,
                                   float rotation, SDL_Color mod) {
    const ScaledKey key = scaled_key(frame, place);
    const int left = static_cast<int>(std::floor(place.target.x));
    const int top = static_cast<int>(std::floor(place.target.y));
    const SDL_Rect covers{left, top, key.w, key.h};
    if (rotation == 0 && SDL_HasIntersection(&covers, &screen_) == SDL_FALSE) {
        // Nothing of it shows yet, as of a picture sliding in: it is made ahead, so that the
        // frame it first shows in need not wait for it.
        if (scaled_.find(key) == nullptr) {
            coming_.push_back(key);
        }
        return;
    }
    if (scaled_.find(key) == nullptr) {
        missing_.push_back({key, static_cast<std::size_t>(frame.atlas)});
    }
    const SDL_FPoint pivot{place.pivot.x * static_cast<float>(key.w) / place.target.w,
                           place.pivot.y * static_cast<float>(key.h) / place.target.h};
    blits_.push_back(
        {key, left, top, rotation, mod, pivot, expected_opaque(frame, place.mirror_y, key.h)});
}

void SoftwareCompositor::plan_rows_to_keep(const SDL_Surface& target) {
    // What the frame will show of each sprite still to be made, from the opaque rows the
    // manifest gives, so that it is made with only those rows; what is made already counts by
    // its own pixels. The plan after making checks it, and a sprite planned too small is made
    // whole again.
    keep_.clear();
    if (missing_.empty()) {
        return;
    }
    hidden_.reset(target.w, target.h);
    for (auto blit = blits_.rbegin(); blit != blits_.rend(); ++blit) {
        const ScaledSprites::Entry* entry = scaled_.find(blit->key);
        const int height = blit->key.h;
        if (entry == nullptr) {
            auto [kept, fresh] = keep_.try_emplace(blit->key, height, 0);
            if (blit->rotation != 0) {
                kept->second = {0, height};
            } else {
                hidden_.visible(blit->top, blit->top + height, rows_);
                if (const auto [from, to] = shown_span(blit->top, rows_); from < to) {
                    kept->second = {std::min(kept->second.first, from),
                                    std::max(kept->second.second, to)};
                }
            }
        }
        if (blit->rotation != 0 || blit->mod.a != 255) {
            continue;
        }
        const HiddenRows::Rows opaque =
            entry != nullptr ? entry->held_opaque_rows() : blit->expected_opaque;
        if (opaque.first < opaque.second) {
            hidden_.cover(blit->left, blit->left + blit->key.w, blit->top + opaque.first,
                          blit->top + opaque.second);
        }
    }
    settle_rows_to_keep(keep_);
}

void SoftwareCompositor::preload() {
    // Every page at once, side by side, as far as the reading budget lets.
    for (std::size_t index = 0; index < pages_.count(); ++index) {
        if (!pages_.reading_ahead(index) && readable(index)) {
            pages_.read_ahead(index, pages_.bytes(index), pages_.reading(index), true);
        }
    }
    collect_read_ahead(true);
}

void SoftwareCompositor::read_ahead(const engine::Camera& camera,
                                    const std::vector<engine::SoonShown>& pictures) {
    SDL_Surface* target = target_surface();
    std::map<std::size_t, std::vector<ScaledKey>> wanted;  // by page
    // Pictures whose place is known, to make them with only the rows that will show.
    struct Placed {
        ScaledKey key;
        int left;
        int top;
        float z;
        HiddenRows::Rows opaque;
    };
    std::vector<Placed> placed;
    for (const engine::SoonShown& soon : pictures) {
        const engine::SpriteFrame* frame = assets_.sprite(soon.picture);
        if (frame == nullptr || frame->atlas < 0 ||
            static_cast<std::size_t>(frame->atlas) >= pages_.count()) {
            continue;
        }
        const SpritePlacement place = place_sprite(
            camera, *frame, soon.position ? soon.position->xy() : engine::Vec2{}, soon.scale);
        const ScaledKey key = scaled_key(*frame, place);  // as a copy onto the screen asks
        if (target != nullptr && soon.position) {
            placed.push_back({key, static_cast<int>(std::floor(place.target.x)),
                              static_cast<int>(std::floor(place.target.y)), soon.position->z,
                              expected_opaque(*frame, place.mirror_y, key.h)});
        }
        const auto index = static_cast<std::size_t>(frame->atlas);
        if (surfaces_.holds(index) || surfaces_.failed(index) || pages_.reading_ahead(index)) {
            continue;
        }
        std::vector<ScaledKey>& keys = wanted[index];
        if (target != nullptr && key.w > 0 && key.h > 0 && scaled_.find(key) == nullptr &&
            !ready_.contains(key) && std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(key);
        }
    }
    // Farther first, as the scene draws them; then front to back, as a frame's plan walks.
    std::ranges::stable_sort(placed, std::greater<>{}, &Placed::z);
    std::map<ScaledKey, HiddenRows::Rows> keep;
    if (target != nullptr && !placed.empty()) {
        HiddenRows hidden;
        hidden.reset(target->w, target->h);
        std::vector<HiddenRows::Rows> rows;
        for (auto soon = placed.rbegin(); soon != placed.rend(); ++soon) {
            hidden.visible(soon->top, soon->top + soon->key.h, rows);
            const auto [from, to] = shown_span(soon->top, rows);
            const auto [kept, fresh] = keep.try_emplace(soon->key, soon->key.h, 0);
            if (from < to) {
                kept->second = {std::min(kept->second.first, from),
                                std::max(kept->second.second, to)};
            }
            if (soon->opaque.first < soon->opaque.second) {
                hidden.cover(soon->left, soon->left + soon->key.w, soon->top + soon->opaque.first,
                             soon->top + soon->opaque.second);
            }
        }
        settle_rows_to_keep(keep);
    }
    start_reading(wanted, target, keep, policy_.read_ahead_seconds);
}

void SoftwareCompositor::read_ahead_coming() {
    // A sprite whose page is held is scaled from it when it shows, unless it is large: then the
    // page is lent to a worker, which scales from it and hands it back.
    SDL_Surface* target = target_surface();
    std::map<std::size_t, std::vector<ScaledKey>> wanted;
    std::map<std::size_t, std::vector<ScaledKey>> from_held;
    for (const ScaledKey& key : coming_) {
        const auto index = static_cast<std::size_t>(key.atlas);
        const bool large = policy_.scales_ahead_from_held(static_cast<std::size_t>(key.w) *
                                                          static_cast<std::size_t>(key.h) * 4);
        // A page this frame reads anyway, for another piece of the same picture or another
        // picture, is held by the next frame.
        const bool read_now = std::ranges::find(missing_, index, &Missing::page) != missing_.end();
        if (index >= pages_.count() || pages_.reading_ahead(index) || read_now ||
            (surfaces_.holds(index) && !large) || surfaces_.failed(index) || ready_.contains(key)) {
            continue;
        }
        std::vector<ScaledKey>& keys = surfaces_.holds(index) ? from_held[index] : wanted[index];
        if (std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(key);
        }
    }
    coming_.clear();
    start_reading(wanted, target, {}, policy_.coming_wait_seconds);
    const Uint32 format =
        target != nullptr ? target->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    for (auto& [index, keys] : from_held) {
        // Shared only because a piece of reading must be copyable; the worker alone uses it.
        auto page = std::make_shared<SurfacePtr>(surfaces_.lend(index));
        ready_wait_[index] = policy_.coming_wait_seconds;
        pages_.read_ahead(index, 0, [page, keys = std::move(keys), format] {
            PageWork work;
            work.page = std::move(*page);
            if (work.page) {
                scale_all(*work.page, keys, format, work);
            }
            return work;
        });
    }
}

void SoftwareCompositor::start_reading(std::map<std::size_t, std::vector<ScaledKey>>& wanted,
                                       const SDL_Surface* target,
                                       const std::map<ScaledKey, HiddenRows::Rows>& keep,
                                       double wait) {
    const Uint32 format =
        target != nullptr ? target->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    for (auto& [index, keys] : wanted) {
        if (!readable(index)) {
            continue;
        }
        std::vector<HiddenRows::Rows> rows;
        for (const ScaledKey& key : keys) {
            const auto kept = keep.find(key);
            rows.push_back(kept != keep.end() ? kept->second : HiddenRows::Rows{0, key.h});
            if (kept != keep.end()) {
                rows_planned_.insert(key);
            }
        }
        ready_wait_[index] = wait;
        pages_.read_ahead(
            index, pages_.bytes(index),
            [read = pages_.reading(index), keys = std::move(keys), rows = std::move(rows), format] {
                PageWork work = read();
                if (work.page) {
                    scale_all(*work.page, keys, format, work, rows);
                }
                return work;
            });
    }
}

}  // namespace platform::sdl
