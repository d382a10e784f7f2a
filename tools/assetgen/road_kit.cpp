/*
 * Drawing pieces shared by road pictures. road_picture wraps a drawing function in a SpriteDef
 * whose pivot ties the picture to the road, and the other functions paint parts into a context in
 * picture pixels, with y growing downwards.
 */
#include "road_kit.h"

#include <array>

namespace assetgen::road {

SpriteDef road_picture(std::string name, const road_geometry::Picture& shape,
                       std::function<void(cairo_t*)> draw) {
    SpriteDef def(std::move(name), shape.w_px, shape.h_px, std::move(draw));
    // The pivot's y is a fraction of the height counted from the bottom. With drop 0 it falls
    // exactly on the ground line; a larger drop raises it above that line. A negative drop leaves
    // the pivot SpriteDef starts with.
    if (shape.drop >= 0) {
        def.pivot = {0.5,
                     (shape.drop * road_geometry::kPixelsPerUnit + road_geometry::kGroundMarginPx) /
                         shape.h_px};
    }
    return def;
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb colour) {
    rounded_rect(cr, x, y, w, h, r);
    fill_gradient_outlined(cr, y, lighter(colour, 0.28), y + h, colour, 5);
}

void pane(cairo_t* cr, double x, double y, double w, double h, double r, Rgb glass) {
    rounded_rect(cr, x, y, w, h, r);
    fill_gradient_outlined(cr, y, lighter(glass, 0.35), y + h, glass, 3.5);
    gloss(cr, x + w * 0.12, y + h * 0.12, w * 0.3, h * 0.3, 0.55);
}

void tyre(cairo_t* cr, double cx, double ground_y, double r, Rgb hub) {
    // The centre sits one radius above the ground, so the wheel touches ground_y whatever its
    // size.
    const double cy = ground_y - r;
    circle(cr, cx, cy, r);
    fill_outlined(cr, palette::charcoal, 4.5);
    circle(cr, cx, cy, r * 0.55);
    fill_outlined(cr, hub, 3);
    circle(cr, cx, cy, r * 0.18);
    fill_plain(cr, darker(hub, 0.35));
}

void lamp(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    circle(cr, cx, cy, r);
    fill_outlined(cr, colour, 3);
    // The highlight lies up and to the left, and reaches about 0.72 r from the centre, so it stays
    // within the lamp.
    circle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.3);
    fill_plain(cr, palette::white, 0.8);
}

void road_shadow(cairo_t* cr, double x0, double x1, double ground_y) {
    soft_shadow(cr, (x0 + x1) / 2, ground_y - 2, (x1 - x0) / 2, 5, 0.22);
}

Rgb body_colour(int i) {
    static constexpr std::array<Rgb, kBodyColours> kColours{
        hex(0xE8473F), hex(0x2F7DE1), hex(0xF6C630), hex(0x3DB56A), hex(0xF08A2C), hex(0x9B5BD6),
        hex(0xF28DB2), hex(0x28B9B0), hex(0xF5F1E6), hex(0x5D6A8A), hex(0xA8D64A), hex(0x8A5A3C)};
    // The second modulo brings negative indices into range: -1 gives -1, then 11, the last colour,
    // while 12 wraps to 0.
    return kColours[static_cast<std::size_t>(((i % kBodyColours) + kBodyColours) % kBodyColours)];
}

}  // namespace assetgen::road
