#include "platform/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace platform::sdl {
namespace {

Uint8 to_byte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A picture of a text, placed as one piece.
struct Piece {
    const engine::SpriteFrame* frame;
    float width;  // world units as drawn
};

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const engine::AssetCatalog& assets, engine::Log& log)
    : renderer_(renderer), assets_(assets) {
    // Scaled pictures look smooth rather than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    for (const auto& path : assets.atlases()) {
        const SurfacePtr surface(IMG_Load(path.c_str()));
        TexturePtr texture;
        if (surface) {
            texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        }
        if (!texture) {
            log.warning("cannot load atlas " + path.string() + ": " + SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        }
        atlases_.push_back(std::move(texture));
    }
}

void Painter::paint(const engine::Camera& camera, const engine::DrawList& items) {
    SDL_SetRenderDrawColor(&renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(&renderer_);
    for (const engine::DrawItem& item : items) {
        if (item.kind == engine::DrawItem::Kind::text) {
            draw_text(camera, item);
        } else if (const engine::SpriteFrame* frame = assets_.sprite(item.picture)) {
            draw_sprite(camera, *frame, item.position.xy(), item.scale, item.rotation, item.alpha,
                        item.tint);
        }
    }
}

void Painter::draw_sprite(const engine::Camera& camera, const engine::SpriteFrame& frame,
                          engine::Vec2 anchor, engine::Vec2 scale, float rotation, float alpha,
                          const engine::Color& tint) {
    if (frame.atlas < 0 || frame.atlas >= static_cast<int>(atlases_.size())) {
        return;
    }
    SDL_Texture* texture = atlases_[static_cast<std::size_t>(frame.atlas)].get();
    if (texture == nullptr) {
        return;
    }
    const float ppu = camera.pixels_per_unit();
    const float width = frame.size.x * std::abs(scale.x) * ppu;
    const float height = frame.size.y * std::abs(scale.y) * ppu;
    if (width < 0.01f || height < 0.01f) {
        return;
    }
    const engine::Vec2 on_screen = camera.world_to_screen(anchor);
    const float x = on_screen.x;
    const float y = static_cast<float>(camera.height_px()) - on_screen.y;  // SDL counts down
    // Skip what cannot touch the screen whichever way it is turned.
    const float reach = std::hypot(width, height);
    if (x + reach < 0 || y + reach < 0 || x - reach > static_cast<float>(camera.width_px()) ||
        y - reach > static_cast<float>(camera.height_px())) {
        return;
    }
    const bool mirror_x = scale.x < 0;
    const bool mirror_y = scale.y < 0;
    // The pivot is where the object's position lands; a mirrored picture mirrors its pivot.
    const SDL_FPoint pivot{(mirror_x ? 1 - frame.pivot.x : frame.pivot.x) * width,
                           (mirror_y ? 1 - frame.pivot.y : frame.pivot.y) * height};
    const SDL_Rect source{frame.x, frame.y, frame.w, frame.h};
    const SDL_FRect target{x - pivot.x, y - pivot.y, width, height};

    SDL_SetTextureColorMod(texture, to_byte(tint.r), to_byte(tint.g), to_byte(tint.b));
    SDL_SetTextureAlphaMod(texture, to_byte(alpha * tint.a));
    const int flip = (mirror_x ? SDL_FLIP_HORIZONTAL : 0) | (mirror_y ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && rotation == 0) {
        // The plain copy is much cheaper on the software renderer.
        SDL_RenderCopyF(&renderer_, texture, &source, &target);
    } else {
        // The world turns counter-clockwise with y up; SDL turns clockwise with y down.
        SDL_RenderCopyExF(&renderer_, texture, &source, &target, -static_cast<double>(rotation),
                          &pivot, static_cast<SDL_RendererFlip>(flip));
    }
}

void Painter::draw_text(const engine::Camera& camera, const engine::DrawItem& item) {
    const float line_height = item.text_height * std::abs(item.scale.y);
    if (line_height <= 0) {
        return;
    }
    // A text key or sprite name shows as one picture; anything else goes glyph by glyph.
    std::vector<Piece> pieces;
    const std::string* named = assets_.label(item.picture, language_);
    const engine::SpriteFrame* whole = assets_.sprite(named != nullptr ? *named : item.picture);
    if (whole != nullptr) {
        pieces.push_back({whole, whole->size.x * line_height / whole->size.y});
    } else {
        for (char character : item.picture) {
            const std::string* glyph = assets_.glyph(character);
            const engine::SpriteFrame* frame = glyph != nullptr ? assets_.sprite(*glyph) : nullptr;
            if (frame != nullptr) {
                pieces.push_back({frame, frame->size.x * line_height / frame->size.y});
            }
        }
    }
    float total = 0;
    for (const Piece& piece : pieces) {
        total += piece.width;
    }
    float cursor = 0;  // along the text's own x axis, from the anchor
    switch (item.align) {
        case engine::TextAlign::left:
            cursor = 0;
            break;
        case engine::TextAlign::centre:
            cursor = -total / 2;
            break;
        case engine::TextAlign::right:
            cursor = -total;
            break;
    }
    const float turn = engine::radians(item.rotation);
    const engine::Vec2 along{std::cos(turn), std::sin(turn)};
    for (const Piece& piece : pieces) {
        const float offset = cursor + piece.frame->pivot.x * piece.width;
        const float scale = line_height / piece.frame->size.y;
        const engine::Vec2 anchor = item.position.xy() + along * offset;
        draw_sprite(camera, *piece.frame, anchor,
                    {std::copysign(scale, item.scale.x), std::copysign(scale, item.scale.y)},
                    item.rotation, item.alpha, item.tint);
        cursor += piece.width;
    }
}

}  // namespace platform::sdl
