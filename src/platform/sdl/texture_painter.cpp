/*
 * Paints a frame by copying sprites out of textures, one for each atlas page. `pages_` reads the
 * page surfaces, `make_texture` turns them into textures, and `textures_` keeps those until they
 * have gone unused for a while. `read_ahead` and `preload` start readings, and
 * `collect_read_ahead` turns the results into textures, at the start of each `paint` or at the end
 * of `preload`. A page that was not read ahead is loaded when `copy_texture` asks the cache for
 * it.
 */
#include "platform/sdl/texture_painter.h"

#include <set>

#include "engine/log.h"

namespace platform::sdl {

// The loader given to `textures_` uses `pages_`, which is built after it, so the cache must not
// call the loader before the constructor has run.
TexturePainter::TexturePainter(SDL_Renderer& renderer, const engine::AssetCatalog& assets,
                               engine::Log& log, const CachePolicy& policy)
    : renderer_(renderer),
      assets_(assets),
      log_(log),
      textures_(
          assets.atlases().size(),
          [this](std::size_t index) { return make_texture(pages_.read(index).page, index); },
          policy.page_idle_seconds, policy.read_ahead_seconds),
      // Textures take a page in any layout.
      pages_(assets, log, false, policy.reading_budget_bytes) {
    // Scaled pictures look smooth rather than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// A null page gives a null texture with no warning from here; only a page that was read but could
// not become a texture is logged.
TexturePtr TexturePainter::make_texture(SurfacePtr page, std::size_t index) {
    if (!page) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, page.get()));
    if (!texture) {
        log_.warning("cannot load atlas " + pages_.path(index).string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

bool TexturePainter::readable(std::size_t index) {
    if (pages_.readable(index)) {
        return true;
    }
    // Puts a null texture in the page's place, which `copy_texture` skips, and the callers start
    // no reading for it.
    textures_.put(index, nullptr, painter_clock());
    return false;
}

void TexturePainter::collect_read_ahead(bool wait) {
    for (std::size_t index = 0; index < pages_.count(); ++index) {
        if (pages_.reading_ahead(index) && (wait || pages_.done(index))) {
            textures_.put(index, make_texture(pages_.read(index).page, index), painter_clock(),
                          true);
        }
    }
}

void TexturePainter::read_ahead(const engine::Camera&,
                                const std::vector<engine::SoonShown>& pictures) {
    // Pictures can share a page, so the set asks for each page once: pictures on pages 3, 1 and 3
    // lead to readings of 1, then 3.
    std::set<std::size_t> wanted;
    for (const engine::SoonShown& soon : pictures) {
        const engine::SpriteFrame* frame = assets_.sprite(soon.picture);
        if (frame == nullptr || frame->atlas < 0 ||
            static_cast<std::size_t>(frame->atlas) >= pages_.count()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(frame->atlas);
        if (!textures_.holds(index) && !textures_.failed(index) && !pages_.reading_ahead(index)) {
            wanted.insert(index);
        }
    }
    for (const std::size_t index : wanted) {
        if (readable(index)) {
            pages_.read_ahead(index, pages_.bytes(index), pages_.reading(index));
        }
    }
}

void TexturePainter::preload() {
    // Every page at once, side by side, as far as the reading budget lets.
    for (std::size_t index = 0; index < pages_.count(); ++index) {
        if (!pages_.reading_ahead(index) && readable(index)) {
            pages_.read_ahead(index, pages_.bytes(index), pages_.reading(index), true);
        }
    }
    collect_read_ahead(true);
}

void TexturePainter::paint(const engine::Camera& camera, const engine::DrawList& items) {
    collect_read_ahead(false);
    SDL_SetRenderDrawColor(&renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(&renderer_);
    each_shown_sprite(
        camera, items, assets_, language_,
        [this](const engine::SpriteFrame& frame, const SpritePlacement& place, float rotation,
               SDL_Color mod) { copy_texture(frame, place, rotation, mod); });
    // Comes after the drawing, so that the pages this frame used have been asked for before idle
    // ones are dropped.
    textures_.drop_idle(painter_clock());
}

void TexturePainter::copy_texture(const engine::SpriteFrame& frame, const SpritePlacement& place,
                                  float rotation, SDL_Color mod) {
    SDL_Texture* texture = textures_.get(static_cast<std::size_t>(frame.atlas), painter_clock());
    if (texture == nullptr) {
        return;
    }
    const SDL_Rect source{frame.x, frame.y, frame.w, frame.h};
    // Tint and alpha stay with the texture, which the sprites of a page share, so they are set
    // before every copy, even for an untinted sprite.
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    const int flip =
        (place.mirror_x ? SDL_FLIP_HORIZONTAL : 0) | (place.mirror_y ? SDL_FLIP_VERTICAL : 0);
    // The world turns counter-clockwise with y up; SDL turns clockwise with y down.
    SDL_RenderCopyExF(&renderer_, texture, &source, &place.target, -static_cast<double>(rotation),
                      &place.pivot, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace platform::sdl
