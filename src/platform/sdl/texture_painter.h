#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sdl/atlas_pages.h"
#include "platform/sdl/page_cache.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_placement.h"

namespace platform::sdl {

// Draws through the renderer's textures, one a page, which the renderer scales as it copies:
// the painter of an accelerated renderer.
class TexturePainter final : public Painter {
  public:
    TexturePainter(SDL_Renderer& renderer, const engine::AssetCatalog& assets, engine::Log& log,
                   const CachePolicy& policy);

    void set_language(std::string language) override { language_ = std::move(language); }
    void paint(const engine::Camera& camera, const engine::DrawList& items) override;
    void preload() override;
    void read_ahead(const engine::Camera& camera,
                    const std::vector<engine::SoonShown>& pictures) override;
    std::size_t pages_held() const override { return textures_.held(); }
    std::size_t reading_ahead() const override { return pages_.reading_ahead(); }

  private:
    void copy_texture(const engine::SpriteFrame& frame, const SpritePlacement& place,
                      float rotation, SDL_Color mod);
    TexturePtr make_texture(SurfacePtr page, std::size_t index);
    bool readable(std::size_t index);
    // Hands pages read ahead to the cache: all of them with `wait`, else those that are done.
    void collect_read_ahead(bool wait);

    SDL_Renderer& renderer_;
    const engine::AssetCatalog& assets_;
    engine::Log& log_;
    std::string language_ = "ja";
    PageCache<TexturePtr> textures_;
    AtlasPages pages_;  // last, so that its readers stop first
};

}  // namespace platform::sdl
