#include "platform/web/canvas_painter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/text_layout.h"
#include "platform/web/web_audio.h"

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, canvas_pages, (const char* addresses, double tallest_px), {
    window.poppoPage.canvas.setPages(UTF8ToString(addresses).split("\n"), tallest_px);
});
EM_JS(void, canvas_fetch, (int page, int soon), {
    if (soon) {
        window.poppoPage.canvas.fetchPage(page);
    } else {
        window.poppoPage.canvas.fetchAfterFirstFrame(page);
    }
});
EM_JS(void, canvas_draw, (const float* values, int count, int slots), {
    window.poppoPage.canvas.draw(HEAPF32.subarray(values >> 2, (values >> 2) + count * slots),
                                 count, slots);
});
// clang-format on

}  // namespace

CanvasPainter::CanvasPainter(const engine::AssetCatalog& assets) : assets_(assets) {
    std::string joined;
    for (const auto& page : assets_.atlases()) {
        if (!joined.empty()) {
            joined.push_back('\n');
        }
        joined += page_address(page.string());
    }
    // The sheets hold pixels_per_unit pixels a world unit: a drawing buffer with more rows than
    // the camera's height in those pixels shows no more of them.
    canvas_pages(joined.c_str(),
                 static_cast<double>(assets_.pixels_per_unit() * 2 * engine::Camera::kHalfHeight));
}

void CanvasPainter::preload_groups(const std::vector<std::string>& now,
                                   const std::vector<std::string>& next) const {
    const auto& named = assets_.atlas_groups();
    for (const auto* groups : {&now, &next}) {
        for (const std::string& group : *groups) {
            for (std::size_t page = 0; page < named.size(); ++page) {
                if (named[page] == group) {
                    canvas_fetch(static_cast<int>(page), groups == &now ? 1 : 0);
                }
            }
        }
    }
}

void CanvasPainter::paint(const engine::Camera& camera, const engine::DrawList& items) {
    values_.clear();
    for (const engine::DrawItem& item : items) {
        if (item.kind == engine::DrawItem::Kind::text) {
            add_text(camera, item);
        } else if (const engine::SpriteFrame* frame = assets_.sprite(item.picture)) {
            add_sprite(camera, *frame, item.position.xy(), item.scale, item.rotation, item.alpha,
                       item.tint);
        }
    }
    canvas_draw(values_.data(), static_cast<int>(values_.size() / kSlots), kSlots);
}

void CanvasPainter::add_sprite(const engine::Camera& camera, const engine::SpriteFrame& frame,
                               engine::Vec2 anchor, engine::Vec2 scale, float rotation, float alpha,
                               const engine::Color& tint) {
    const float ppu = camera.pixels_per_unit();
    const float w = frame.size.x * std::abs(scale.x) * ppu;
    const float h = frame.size.y * std::abs(scale.y) * ppu;
    const float shown = std::clamp(alpha * tint.a, 0.0f, 1.0f);
    if (w < 0.01f || h < 0.01f || shown < 1.0f / 255) {
        return;
    }
    const engine::Vec2 on_screen = camera.world_to_screen(anchor);
    const float x = on_screen.x;
    const float y = static_cast<float>(camera.height_px()) - on_screen.y;  // canvas counts down
    // Skip what cannot touch the screen whichever way it is turned.
    const float reach = std::hypot(w, h);
    if (x + reach < 0 || y + reach < 0 || x - reach > static_cast<float>(camera.width_px()) ||
        y - reach > static_cast<float>(camera.height_px())) {
        return;
    }
    const std::size_t at = values_.size();
    values_.resize(at + kSlots);
    float* v = values_.data() + at;
    v[Slot::atlas] = static_cast<float>(frame.atlas);
    v[Slot::source_x] = static_cast<float>(frame.x);
    v[Slot::source_y] = static_cast<float>(frame.y);
    v[Slot::source_w] = static_cast<float>(frame.w);
    v[Slot::source_h] = static_cast<float>(frame.h);
    v[Slot::pivot_x] = x;
    v[Slot::pivot_y] = y;
    v[Slot::width] = w;
    v[Slot::height] = h;
    v[Slot::inside_x] = frame.pivot.x * w;
    v[Slot::inside_y] = frame.pivot.y * h;
    // The world turns counter-clockwise with y up; the canvas clockwise with y down.
    v[Slot::angle] = -engine::radians(rotation);
    v[Slot::mirror_x] = scale.x < 0 ? 1.0f : 0.0f;
    v[Slot::mirror_y] = scale.y < 0 ? 1.0f : 0.0f;
    v[Slot::alpha] = shown;
    v[Slot::tint_r] = std::clamp(tint.r, 0.0f, 1.0f);
    v[Slot::tint_g] = std::clamp(tint.g, 0.0f, 1.0f);
    v[Slot::tint_b] = std::clamp(tint.b, 0.0f, 1.0f);
}

void CanvasPainter::add_text(const engine::Camera& camera, const engine::DrawItem& item) {
    for (const engine::TextPiece& piece : engine::lay_out_text(item, assets_, language_)) {
        add_sprite(camera, *piece.frame, piece.anchor, piece.scale, item.rotation, item.alpha,
                   item.tint);
    }
}

}  // namespace platform::web
