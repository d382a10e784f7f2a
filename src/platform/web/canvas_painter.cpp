#include "platform/web/canvas_painter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/text_layout.h"
#include "platform/web/web_audio.h"

namespace platform::web {
namespace {

// When a sheet is fetched: at once, once the first frame is on screen, or then and kept.
enum When { at_once, after_first_frame, kept_for_the_visit };

// clang-format off
// `scales` holds each sheet's scale across, then down; `held` is the scale sheets are held at.
EM_JS(void, canvas_pages,
      (const char* addresses, const float* scales, double held, double tallest_px), {
    const names = UTF8ToString(addresses).split("\n");
    const pairs = HEAPF32.slice(scales >> 2, (scales >> 2) + names.length * 2);
    window.poppoPage.canvas.setPages(names, Array.from(pairs), held, tallest_px);
});
// `when` is a When: 0 at once, 2 kept.
EM_JS(void, canvas_fetch, (int page, int when), {
    if (when === 0) {
        window.poppoPage.canvas.fetchPage(page);
    } else {
        window.poppoPage.canvas.fetchAfterFirstFrame(page, when === 2);
    }
});
EM_JS(void, canvas_draw, (const float* values, int count, int slots, int clear), {
    window.poppoPage.canvas.draw(HEAPF32.subarray(values >> 2, (values >> 2) + count * slots),
                                 count, slots, clear !== 0);
});
// A measurement of what leaving out hidden rows saves asks for everything.
EM_JS(int, canvas_draw_hidden, (), { return window.poppoDrawHidden ? 1 : 0; });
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
    std::vector<float> scales;
    float held = 1;
    for (const engine::Vec2 scale : assets_.atlas_scales()) {
        scales.push_back(scale.x);
        scales.push_back(scale.y);
        held = std::min(held, scale.y);
    }
    // Sheets made smaller for the browser set the scale all are held at: the others (texts,
    // which download smaller whole) are shrunk as they are decoded. They then hold
    // pixels_per_unit pixels a world unit times that scale, and a drawing buffer with more rows
    // than the camera's height in those pixels shows no more of them.
    canvas_pages(
        joined.c_str(), scales.data(), held,
        static_cast<double>(assets_.pixels_per_unit() * held * 2 * engine::Camera::kHalfHeight));
}

void CanvasPainter::preload_groups(const std::vector<std::string>& now,
                                   const std::vector<std::string>& next,
                                   const std::vector<std::string>& kept) const {
    const auto& named = assets_.atlas_groups();
    for (const auto& [groups, when] :
         {std::pair{&now, at_once}, std::pair{&next, after_first_frame},
          std::pair{&kept, kept_for_the_visit}}) {
        for (const std::string& group : *groups) {
            for (std::size_t page = 0; page < named.size(); ++page) {
                if (named[page] == group) {
                    canvas_fetch(static_cast<int>(page), when);
                }
            }
        }
    }
}

void CanvasPainter::read_ahead(const std::vector<engine::SoonShown>& pictures) const {
    for (const engine::SoonShown& soon : pictures) {
        if (const engine::SpriteFrame* frame = assets_.sprite(soon.picture)) {
            canvas_fetch(frame->atlas, at_once);
        }
    }
}

void CanvasPainter::paint(const engine::Camera& camera, const engine::DrawList& items) {
    values_.clear();
    opaque_.clear();
    coming_.clear();
    for (const engine::DrawItem& item : items) {
        if (item.kind == engine::DrawItem::Kind::text) {
            add_text(camera, item);
        } else if (const engine::SpriteFrame* frame = assets_.sprite(item.picture)) {
            add_sprite(camera, *frame, item.position.xy(), item.scale, item.rotation, item.alpha,
                       item.tint);
        }
    }
    for (const int sheet : coming_) {
        canvas_fetch(sheet, at_once);
    }
    const bool covered = canvas_draw_hidden() == 0 && leave_out_hidden(camera);
    canvas_draw(values_.data(), static_cast<int>(values_.size() / kSlots), kSlots, covered ? 0 : 1);
}

bool CanvasPainter::leave_out_hidden(const engine::Camera& camera) {
    hidden_.reset(camera.width_px(), camera.height_px());
    const std::size_t count = values_.size() / kSlots;
    std::vector<bool> left_out(count, false);
    // Nearest first: what is drawn later lies in front.
    for (std::size_t i = count; i-- > 0;) {
        float* v = values_.data() + i * kSlots;
        if (v[Slot::angle] != 0) {
            continue;  // turned: neither cut nor counted as cover
        }
        const float w = v[Slot::width];
        const float h = v[Slot::height];
        const bool flip_y = v[Slot::mirror_y] != 0;
        const float left =
            v[Slot::pivot_x] - (v[Slot::mirror_x] != 0 ? w - v[Slot::inside_x] : v[Slot::inside_x]);
        const float top = v[Slot::pivot_y] - (flip_y ? h - v[Slot::inside_y] : v[Slot::inside_y]);
        hidden_.visible(static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(top + h)),
                        runs_);
        if (runs_.empty()) {
            left_out[i] = true;
            continue;
        }
        // Rows where every pixel is opaque hide what lies behind, all but the edge pixels, which
        // the filtering mixes with what is beside them.
        const auto [first, last] = opaque_[i];
        if (v[Slot::alpha] >= 1 && first < last) {
            const float scale = h / v[Slot::source_h];
            const float from =
                flip_y ? v[Slot::source_h] - static_cast<float>(last) : static_cast<float>(first);
            const float to =
                flip_y ? v[Slot::source_h] - static_cast<float>(first) : static_cast<float>(last);
            hidden_.cover(static_cast<int>(std::ceil(left)) + 1,
                          static_cast<int>(std::floor(left + w)) - 1,
                          static_cast<int>(std::ceil(top + from * scale)) + 1,
                          static_cast<int>(std::floor(top + to * scale)) - 1);
        }
        // Whole rows at the top and bottom that are hidden are cut off, one row short each side.
        const float cut_top = std::max(0.0f, static_cast<float>(runs_.front().first - 1) - top);
        const float cut_bottom =
            std::max(0.0f, top + h - static_cast<float>(runs_.back().second + 1));
        if (cut_top > 0 || cut_bottom > 0) {
            const float per_row = v[Slot::source_h] / h;
            // Flipped upright, the top of the screen shows the bottom of the picture.
            const float from_source_top = flip_y ? cut_bottom : cut_top;
            v[Slot::source_y] += from_source_top * per_row;
            v[Slot::inside_y] -= from_source_top;
            v[Slot::source_h] -= (cut_top + cut_bottom) * per_row;
            v[Slot::height] -= cut_top + cut_bottom;
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!left_out[i]) {
            std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(i * kSlots), kSlots,
                        values_.begin() + static_cast<std::ptrdiff_t>(kept * kSlots));
            ++kept;
        }
    }
    values_.resize(kept * kSlots);
    hidden_.visible(0, camera.height_px(), runs_);
    return runs_.empty();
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
    // Skip what does not touch the screen; what is within a screen of it is on its way in
    // (traffic, the rising column), and its sheet is read ahead. A turned picture is bounded by
    // the circle its corners sweep about the pivot.
    const float inside_x = frame.pivot.x * w;
    const float inside_y = frame.pivot.y * h;
    float left = x - (scale.x < 0 ? w - inside_x : inside_x);
    float top = y - (scale.y < 0 ? h - inside_y : inside_y);
    float right = left + w;
    float bottom = top + h;
    if (rotation != 0) {
        const float radius =
            std::hypot(std::max(inside_x, w - inside_x), std::max(inside_y, h - inside_y));
        left = x - radius;
        top = y - radius;
        right = x + radius;
        bottom = y + radius;
    }
    const auto width = static_cast<float>(camera.width_px());
    const auto height = static_cast<float>(camera.height_px());
    if (right <= 0 || bottom <= 0 || left >= width || top >= height) {
        if (right > -width && bottom > -height && left < 2 * width && top < 2 * height &&
            std::find(coming_.begin(), coming_.end(), frame.atlas) == coming_.end()) {
            coming_.push_back(frame.atlas);
        }
        return;
    }
    const std::size_t at = values_.size();
    values_.resize(at + kSlots);
    opaque_.push_back(frame.opaque_rows);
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
    v[Slot::inside_x] = inside_x;
    v[Slot::inside_y] = inside_y;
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
    // Each piece has its own anchor and scale, while rotation, alpha and tint come from the whole
    // item.
    for (const engine::TextPiece& piece : engine::lay_out_text(item, assets_, language_)) {
        add_sprite(camera, *piece.frame, piece.anchor, piece.scale, item.rotation, item.alpha,
                   item.tint);
    }
}

}  // namespace platform::web
