#include "icons.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "draw_kit.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Throws with the sprite's name instead of returning null, so a renamed sprite ends up as a
// readable message from main.
const SpriteDef& sprite(const Catalogue& catalogue, const std::string& name) {
    const auto found = catalogue.sprites().find(name);
    if (found == catalogue.sprites().end()) {
        throw std::runtime_error("the icon needs the sprite " + name);
    }
    return found->second;
}

// Draws a sprite with its top-left corner at (x, y), scaled.
void place(cairo_t* cr, const SpriteDef& def, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    def.draw(cr);
    cairo_restore(cr);
}

// Draws a sprite centred on (cx, cy), scaled.
void place_centred(cairo_t* cr, const SpriteDef& def, double cx, double cy, double scale) {
    // def.w and def.h are unscaled, so the offset uses half the scaled size: a 40 wide sprite at
    // scale 0.5 starts 10 left of cx.
    place(cr, def, cx - def.w * scale / 2, cy - def.h * scale / 2, scale);
}

// The badge is laid out on a 512 square; smaller icons scale it and thicken its outline so
// that it still reads at 16 pixels.
void draw_icon(cairo_t* cr, const Catalogue& catalogue, int size) {
    const double s = size / 512.0;
    // 1.6 / s is the width in badge units that comes out as 1.6 real pixels. At size 16, s is 1/32
    // and the outline becomes 51.2 units; the plain 12 would give only 0.375 pixels. From 128 up
    // the 12 units win.
    const double outline = std::max(12.0, 1.6 / s);
    cairo_scale(cr, s, s);

    rounded_rect(cr, 16, 16, 480, 480, 110);
    cairo_save(cr);
    // Everything up to the matching restore is cut to the badge, so the hill may run to the
    // square's corners.
    cairo_clip_preserve(cr);
    fill_vgradient(cr, 16, hex(0x7CC8FF), 496, hex(0xD8F1FF));
    cairo_new_path(cr);
    // A soft sun and the hill the train runs on.
    circle(cr, 392, 120, 56);
    fill_plain(cr, palette::yellow);
    cairo_move_to(cr, 0, 380);
    cairo_curve_to(cr, 140, 330, 360, 330, 512, 372);
    cairo_line_to(cr, 512, 512);
    cairo_line_to(cr, 0, 512);
    cairo_close_path(cr);
    fill_plain(cr, palette::green);
    // A puff of steam from the chimney.
    cloud_path(cr, 150, 150, 150);
    fill_plain(cr, palette::white, 0.95);

    const SpriteDef& body = sprite(catalogue, "sl_0");
    // The body is scaled to 440 units wide, which puts it from 36 to 476, and its lower edge is
    // set at 372.
    const double train_scale = 440.0 / body.w;
    const double left = 256 - body.w * train_scale / 2;
    const double top = 372 - body.h * train_scale;
    place(cr, body, left, top, train_scale);
    for (const char* wheel : {"sl_wheel", "sl_wheel_small"}) {
        const SpriteDef& def = sprite(catalogue, wheel);
        // Anchors are in the body picture's own pixels, so they take the same scale and offset as
        // the body to land on its axles.
        for (const Point& at : body.anchors.at(wheel)) {
            place_centred(cr, def, left + at.x * train_scale, top + at.y * train_scale,
                          train_scale);
        }
    }
    // The clip has to go before the outline is stroked, or the outer half of the line would be cut
    // away.
    cairo_restore(cr);

    rounded_rect(cr, 16, 16, 480, 480, 110);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

// At 32 pixels and below the badge's train would be a smudge: the same sky, hill and train drawn
// as a few bold shapes on a 32 grid, each at least a pixel and a half wide at 16.
void draw_small_icon(cairo_t* cr, int size) {
    const double s = size / 32.0;
    const double outline = std::max(1.4, 1.0 / s);
    cairo_scale(cr, s, s);

    rounded_rect(cr, 1, 1, 30, 30, 7);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fill_plain(cr, hex(0x7CC8FF));
    cairo_rectangle(cr, 0, 23, 32, 9);
    fill_plain(cr, palette::green);
    circle(cr, 9, 5, 3);
    fill_plain(cr, palette::white);

    // The big icon's colours: a blue boiler with a round face in front, a red cab, red wheels.
    cairo_rectangle(cr, 8, 6.5, 4, 6);
    fill_outlined(cr, palette::charcoal, outline);
    rounded_rect(cr, 3.5, 12, 17, 9, 2);
    fill_outlined(cr, palette::blue, outline);
    rounded_rect(cr, 18.5, 6, 10, 15, 1.5);
    fill_outlined(cr, palette::red, outline);
    rounded_rect(cr, 21, 8.5, 5, 5, 1);
    fill_plain(cr, palette::cream);
    circle(cr, 5.5, 16.5, 3.2);
    fill_outlined(cr, palette::cream, outline);
    for (const double x : {10.0, 22.5}) {
        circle(cr, x, 22.5, 3.8);
        fill_outlined(cr, palette::red, outline);
    }
    cairo_restore(cr);

    rounded_rect(cr, 1, 1, 30, 30, 7);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

constexpr int kLargestSmallIcon = 32;

void draw_any_icon(cairo_t* cr, const Catalogue& catalogue, int size) {
    if (size <= kLargestSmallIcon) {
        draw_small_icon(cr, size);
    } else {
        draw_icon(cr, catalogue, size);
    }
}

void write_png(const Catalogue& catalogue, int size, const fs::path& file) {
    const std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    const std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
    draw_any_icon(cr.get(), catalogue, size);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("drawing the " + std::to_string(size) + " px icon failed");
    }
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void write_window_icon(const Catalogue& catalogue, const fs::path& file) {
    write_png(catalogue, kWindowIconSize, file);
}

void write_icons(const Catalogue& catalogue, const fs::path& dir, const std::string& name) {
    for (const int size : kIconSizes) {
        const std::string side = std::to_string(size);
        const fs::path folder = dir / "hicolor" / (side + "x" + side) / "apps";
        fs::create_directories(folder);
        write_png(catalogue, size, folder / (name + ".png"));
    }
}

}  // namespace assetgen
