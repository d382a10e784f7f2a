#pragma once

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/asset_catalog.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/text_layout.h"

namespace platform::sdl {

// Where a sprite lands on the screen, in SDL's pixels (y counting down), before it is turned.
struct SpritePlacement {
    SDL_FRect target;
    SDL_FPoint pivot;  // inside target: where the object's position lands
    bool mirror_x;
    bool mirror_y;
};

SpritePlacement place_sprite(const engine::Camera& camera, const engine::SpriteFrame& frame,
                             engine::Vec2 anchor, engine::Vec2 scale);

// The colour and alpha modulation of a tint and alpha, as SDL takes it.
SDL_Color modulation(const engine::Color& tint, float alpha);

// Calls `draw(frame, placement, rotation, modulation)` for every picture of the list, the
// pieces of its texts included, that can touch the screen whichever way it is turned.
template <class Draw>
void each_shown_sprite(const engine::Camera& camera, const engine::DrawList& items,
                       const engine::AssetCatalog& assets, const std::string& language,
                       Draw&& draw) {
    const auto sprite = [&](const engine::SpriteFrame& frame, engine::Vec2 anchor,
                            engine::Vec2 scale, float rotation, float alpha,
                            const engine::Color& tint) {
        const SDL_Color mod = modulation(tint, alpha);
        const SpritePlacement place = place_sprite(camera, frame, anchor, scale);
        const float width = place.target.w;
        const float height = place.target.h;
        if (width < 0.01f || height < 0.01f || mod.a == 0) {
            return;
        }
        const float x = place.target.x + place.pivot.x;
        const float y = place.target.y + place.pivot.y;
        const float reach = std::hypot(width, height);
        if (x + reach < 0 || y + reach < 0 || x - reach > static_cast<float>(camera.width_px()) ||
            y - reach > static_cast<float>(camera.height_px())) {
            return;
        }
        draw(frame, place, rotation, mod);
    };
    for (const engine::DrawItem& item : items) {
        if (item.kind == engine::DrawItem::Kind::text) {
            for (const engine::TextPiece& piece : engine::lay_out_text(item, assets, language)) {
                sprite(*piece.frame, piece.anchor, piece.scale, item.rotation, item.alpha,
                       item.tint);
            }
        } else if (const engine::SpriteFrame* frame = assets.sprite(item.picture)) {
            sprite(*frame, item.position.xy(), item.scale, item.rotation, item.alpha, item.tint);
        }
    }
}

}  // namespace platform::sdl
