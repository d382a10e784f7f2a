#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset_catalog.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "platform/sdl/cache_policy.h"

namespace engine {
class Log;
}

namespace platform::sdl {

// Turns a draw list into pixels on one SDL renderer. Atlas pages are read when first drawn from
// and let go once unused for a while.
class Painter {
  public:
    // What shows where nothing is drawn.
    static constexpr SDL_Color kBackground{191, 230, 255, 255};

    virtual ~Painter() = default;

    // "ja" or "en": which picture a text key shows.
    virtual void set_language(std::string language) = 0;
    // Clears and draws the list, farther first as given, seen through `camera`.
    virtual void paint(const engine::Camera& camera, const engine::DrawList& items) = 0;
    // Reads every atlas page now rather than when first drawn.
    virtual void preload() = 0;
    // Starts reading the pages of pictures about to show, so that the frame which shows them
    // need not wait. What arrives is held until that frame, within a wait.
    virtual void read_ahead(const engine::Camera& camera,
                            const std::vector<engine::SoonShown>& pictures) = 0;

    virtual std::size_t pages_held() const = 0;
    virtual std::size_t reading_ahead() const = 0;
};

// The painter for `renderer`: on SDL's software renderer with a surface to copy onto (the
// window's, or `software_target` without a window) the software compositor, which keeps sprites
// scaled to the size they are drawn at; on any other the texture painter. Atlases that cannot be
// read are logged and their sprites skipped.
std::unique_ptr<Painter> make_painter(SDL_Renderer& renderer, const engine::AssetCatalog& assets,
                                      engine::Log& log, const CachePolicy& policy,
                                      SDL_Surface* software_target = nullptr);

}  // namespace platform::sdl
