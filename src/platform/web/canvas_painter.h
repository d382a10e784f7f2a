#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/asset_catalog.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "platform/hidden_rows.h"

namespace platform::web {

// Turns a draw list into pixels on the page's 2D canvas: the pictures are placed here, and the
// whole frame goes to the page in one call as a flat list of numbers. Atlas pages are fetched
// the first time something on them is drawn (or when asked ahead); until a page has arrived its
// sprites are left out.
class CanvasPainter {
  public:
    // The numbers of one sprite, in this order.
    enum Slot {
        atlas,
        source_x,
        source_y,
        source_w,
        source_h,
        pivot_x,  // screen pixels from the top left, where the picture's pivot lands
        pivot_y,
        width,
        height,
        inside_x,  // the pivot inside the unmirrored picture, pixels
        inside_y,
        angle,  // radians, clockwise on screen
        mirror_x,
        mirror_y,
        alpha,
        tint_r,
        tint_g,
        tint_b,
        kSlots
    };

    explicit CanvasPainter(const engine::AssetCatalog& assets);

    // "ja" or "en": which picture a text key shows.
    void set_language(std::string language) { language_ = std::move(language); }
    // Fetches the pages of these groups in the order given: `now` at once, `next` once the first
    // frame is on screen, so they do not hold it up, and `kept` then too, held for the whole
    // visit: what a tap brings up in place, which no frame before it can read ahead.
    void preload_groups(const std::vector<std::string>& now, const std::vector<std::string>& next,
                        const std::vector<std::string>& kept) const;
    // Fetches the sheets of pictures about to show, so their first frame has them.
    void read_ahead(const std::vector<engine::SoonShown>& pictures) const;
    void paint(const engine::Camera& camera, const engine::DrawList& items);

    // Sprites in the last frame's list.
    std::size_t drawn() const { return values_.size() / kSlots; }

  private:
    void add_sprite(const engine::Camera& camera, const engine::SpriteFrame& frame,
                    engine::Vec2 anchor, engine::Vec2 scale, float rotation, float alpha,
                    const engine::Color& tint);
    void add_text(const engine::Camera& camera, const engine::DrawItem& item);
    // Leaves out the sprites, and the rows of sprites, that opaque sprites drawn later hide;
    // true when they hide the whole screen.
    bool leave_out_hidden(const engine::Camera& camera);

    const engine::AssetCatalog& assets_;
    std::string language_ = "ja";
    std::vector<float> values_;
    // The rows of each sprite's picture in which every pixel is opaque, as the catalogue says.
    std::vector<std::pair<int, int>> opaque_;
    HiddenRows hidden_;
    std::vector<HiddenRows::Rows> runs_;
    std::vector<int> coming_;  // sheets of sprites just off the screen
};

}  // namespace platform::web
