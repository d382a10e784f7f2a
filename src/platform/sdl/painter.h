#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/asset_catalog.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "platform/sdl/sdl_handles.h"

namespace engine {
class Log;
}

namespace platform::sdl {

// Turns a draw list into pixels on one SDL renderer: the window's, or a software renderer for
// screenshots and benchmarks, with the same code.
class Painter {
  public:
    // What shows where nothing is drawn.
    static constexpr SDL_Color kBackground{191, 230, 255, 255};

    // Uploads the atlases to `renderer`; an atlas that cannot be read is logged and its sprites
    // are skipped.
    Painter(SDL_Renderer& renderer, const engine::AssetCatalog& assets, engine::Log& log);

    // "ja" or "en": which picture a text key shows.
    void set_language(std::string language) { language_ = std::move(language); }
    // Clears and draws the list, farther first as given, seen through `camera`.
    void paint(const engine::Camera& camera, const engine::DrawList& items);

  private:
    void draw_sprite(const engine::Camera& camera, const engine::SpriteFrame& frame,
                     engine::Vec2 centre, engine::Vec2 scale, float rotation, float alpha,
                     const engine::Color& tint);
    void draw_text(const engine::Camera& camera, const engine::DrawItem& item);

    SDL_Renderer& renderer_;
    const engine::AssetCatalog& assets_;
    std::vector<TexturePtr> atlases_;
    std::string language_ = "ja";
};

}  // namespace platform::sdl
