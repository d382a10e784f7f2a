// Copying the software compositor's frame back to front onto the screen: what a nearer opaque
// picture hides is left out, and the plain copies are our own, row by row.
#include "platform/sdl/software_compositor.h"

#include <algorithm>

#include "platform/sdl/pixel_rows.h"
#include "platform/sdl/turned_sprite.h"

namespace platform::sdl {
namespace {

bool untinted(SDL_Color mod) {
    return mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
}

}  // namespace

void SoftwareCompositor::copy_planned(SDL_Surface& target) {
    // Walked back to front: whatever a later opaque picture covers from edge to edge is not
    // drawn, since nothing of it would show.
    hidden_.reset(target.w, target.h);
    covered_.reset(target.w, target.h);
    covered_log_.clear();
    for (auto blit = blits_.rbegin(); blit != blits_.rend(); ++blit) {
        blit->entry = scaled_for(*blit, target);
        ScaledSprites::Entry* entry = blit->entry;
        if (entry == nullptr) {
            continue;
        }
        const int height = blit->key.h;
        if (blit->rotation != 0) {
            // Drawn whole: turned, it may reach rows its frame does not.
            if (!entry->holds_rows(0, height)) {
                make_whole(*blit, target);
            }
            continue;
        }
        hidden_.visible(blit->top, blit->top + height, blit->rows);
        if (const auto [from, to] = shown_span(blit->top, blit->rows);
            from < to && !entry->holds_rows(from, to)) {
            make_whole(*blit, target);
        }
        if (copied_by_us(*blit, target)) {
            blit->covered_from = covered_log_.size();
            for (const auto& [from, to] : blit->rows) {
                for (int row = from; row < to; ++row) {
                    covered_log_.push_back(covered_.at(row));
                }
            }
        }
        if (blit->mod.a != 255) {
            continue;
        }
        if (const auto [opaque_from, opaque_to] = entry->held_opaque_rows();
            opaque_from < opaque_to) {
            hidden_.cover(blit->left, blit->left + entry->width(), blit->top + opaque_from,
                          blit->top + opaque_to);
        }
        cover_columns(*blit);
    }
    keep_only_rows_that_show();
    hidden_.visible(0, target.h, rows_);
    const Uint32 background =
        SDL_MapRGB(target.format, kBackground.r, kBackground.g, kBackground.b);
    for (const auto& [from, to] : rows_) {
        SDL_Rect band{0, from, target.w, to - from};
        SDL_FillRect(&target, &band, background);
    }
    for (const Blit& blit : blits_) {
        if (blit.entry != nullptr && (blit.rotation != 0 || !blit.rows.empty())) {
            copy_blit(target, blit);
        }
    }
}

void SoftwareCompositor::keep_only_rows_that_show() {
    // A sprite made this frame keeps only the rows that show in it: a wide picture's part behind
    // nearer opaque ones often stays hidden for good. Should more of it show later, it is made
    // again.
    struct Shown {
        ScaledSprites::Entry* entry;
        const ScaledKey* key;
        int from;
        int to;
        bool turned;
    };
    std::vector<Shown> shown;
    for (const Blit& blit : blits_) {
        ScaledSprites::Entry* entry = blit.entry;
        if (entry == nullptr || entry->whole || entry->made_in_frame != scaled_.frame()) {
            continue;
        }
        auto found = std::ranges::find(shown, entry, &Shown::entry);
        if (found == shown.end()) {
            shown.push_back({entry, &blit.key, blit.key.h, 0, false});
            found = std::prev(shown.end());
        }
        found->turned = found->turned || blit.rotation != 0;
        if (const auto [from, to] = shown_span(blit.top, blit.rows); from < to) {
            found->from = std::min(found->from, from);
            found->to = std::max(found->to, to);
        }
    }
    for (const Shown& part : shown) {
        ScaledSprites::Entry& entry = *part.entry;
        const int held = entry.first_row;
        const int from = part.from < part.to ? part.from : held;
        const int to = part.from < part.to ? part.to : held + 1;  // all hidden: one row stands in
        if (part.turned ||
            !worth_cutting(static_cast<std::size_t>(entry.width()) * 4, entry.rows_held(),
                           {from, to}) ||
            !entry.holds_rows(from, to)) {
            continue;
        }
        SurfacePtr rows =
            entry.surface ? copy_rows(*entry.surface, from - held, to - held) : nullptr;
        if (rows || !entry.surface) {
            scaled_.reshape(*part.key, std::move(rows), from,
                            entry.runs.rows(from - held, to - held));
        }
    }
}

bool SoftwareCompositor::copied_by_us(const Blit& blit, const SDL_Surface& target) {
    const ScaledSprites::Entry& entry = *blit.entry;
    const SDL_Color mod = blit.mod;
    // Tinted or faded pictures are left to SDL, as is a screen that must be locked.
    return blit.rotation == 0 && untinted(mod) && !SDL_MUSTLOCK(&target) &&
           (entry.opaque || !entry.runs.empty()) &&
           copies_directly(entry.format(), target.format->format);
}

void SoftwareCompositor::cover_columns(const Blit& blit) {
    const ScaledSprites::Entry& entry = *blit.entry;
    const int width = entry.width();
    const int held_from = blit.top + entry.first_row;
    const int held_to = held_from + entry.rows_held();
    const auto [opaque_from, opaque_to] = entry.held_opaque_rows();
    for (const auto& [shown_from, shown_to] : blit.rows) {
        for (int row = std::max(shown_from, held_from); row < std::min(shown_to, held_to); ++row) {
            Columns opaque{0, 0};
            if (entry.opaque) {
                opaque = {0, width};
            } else if (!entry.runs.empty()) {
                opaque = entry.runs.widest_opaque(row - held_from);
            } else if (row - blit.top >= opaque_from && row - blit.top < opaque_to) {
                opaque = {0, width};
            }
            covered_.cover(row, {blit.left + opaque.first, blit.left + opaque.second});
        }
    }
}

void SoftwareCompositor::copy_by_us(SDL_Surface& target, const Blit& blit) const {
    const ScaledSprites::Entry& entry = *blit.entry;
    const int held_from = blit.top + entry.first_row;
    const int held_rows = entry.rows_held();
    std::size_t noted = *blit.covered_from;
    for (const auto& [from, to] : blit.rows) {
        for (int row = from; row < to; ++row, ++noted) {
            const int held = row - held_from;
            if (held < 0 || held >= held_rows) {
                continue;
            }
            if (entry.opaque) {
                copy_opaque_row(pixel_row(*entry.surface, held), entry.surface->w,
                                pixel_row(target, row), blit.left, target.w, covered_log_[noted]);
            } else {
                copy_row(entry.runs, held, pixel_row(target, row), blit.left, target.w,
                         covered_log_[noted]);
            }
        }
    }
}

void SoftwareCompositor::copy_blit(SDL_Surface& target, const Blit& blit) {
    if (blit.covered_from) {
        copy_by_us(target, blit);
        return;
    }
    ScaledSprites::Entry& entry = *blit.entry;
    const SDL_Color mod = blit.mod;
    if (blit.rotation != 0) {
        turn_blit(target, blit);
        return;
    }
    SDL_Surface* held = scaled_.picture(blit.key);
    if (held == nullptr) {
        return;
    }
    SDL_Surface& picture = *held;
    SDL_SetSurfaceColorMod(&picture, mod.r, mod.g, mod.b);
    SDL_SetSurfaceAlphaMod(&picture, mod.a);
    const bool blend = !entry.opaque || mod.a != 255;
    SDL_SetSurfaceBlendMode(&picture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const int held_from = blit.top + entry.first_row;
    const int held_to = held_from + picture.h;
    for (const auto& [shown_from, shown_to] : blit.rows) {
        const int from = std::max(shown_from, held_from);
        const int to = std::min(shown_to, held_to);
        if (from < to) {
            SDL_Rect part{0, from - held_from, picture.w, to - from};
            SDL_Rect at{blit.left, from, picture.w, to - from};
            SDL_BlitSurface(&picture, &part, &target, &at);
        }
    }
}

void SoftwareCompositor::turn_blit(SDL_Surface& target, const Blit& blit) {
    SDL_Surface* picture = turnable(blit, target);
    if (picture == nullptr) {
        return;
    }
    const SDL_Color mod = blit.mod;
    // The world turns counter-clockwise with y up; the screen clockwise with y down.
    const double degrees = -static_cast<double>(blit.rotation);
    // Ours needs an alpha channel to leave the corners a turn uncovers alone.
    if (untinted(mod) && !SDL_MUSTLOCK(&target) && turns_by_us(degrees) &&
        picture->format->Amask != 0 &&
        copies_directly(picture->format->format, target.format->format)) {
        turn_sprite(*picture, target, {blit.left, blit.top, blit.pivot, degrees});
        return;
    }
    // The rest is left to the renderer, drawing into the same surface straight away.
    ScaledSprites::Entry& entry = *blit.entry;
    if (!entry.texture) {
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        scaled_.attach(blit.key, TexturePtr(SDL_CreateTextureFromSurface(&renderer_, picture)));
        if (!entry.texture) {
            return;
        }
    }
    SDL_Texture* texture = entry.texture.get();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    const SDL_FRect at{static_cast<float>(blit.left), static_cast<float>(blit.top),
                       static_cast<float>(blit.key.w), static_cast<float>(blit.key.h)};
    SDL_RenderCopyExF(&renderer_, texture, nullptr, &at, degrees, &blit.pivot, SDL_FLIP_NONE);
    SDL_RenderFlush(&renderer_);
}

SDL_Surface* SoftwareCompositor::turnable(const Blit& blit, const SDL_Surface& target) {
    ScaledSprites::Entry& entry = *blit.entry;
    if (entry.runs.empty() && entry.surface && entry.first_row == 0 &&
        entry.surface->h == blit.key.h) {
        return entry.surface.get();
    }
    // Held as its runs, it has let go of its transparent pixels' colour, which smoothing reads;
    // or it holds only some rows: it is scaled again.
    if (!entry.turning) {
        scaled_.attach(blit.key, scale_now(blit.key, target));
    }
    return entry.turning.get();
}

}  // namespace platform::sdl
