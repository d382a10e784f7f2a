// The fire gauges of the ride: one per speed band and one per additive.
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

// Draws the eight gauges of the ride with one routine and registers them by number. The index
// alone decides the picture: how many dial bands are lit, where the needle points, how tall the
// flames stand and what colours they burn in. Indexes 0 to 4 are the speed bands; 5 to 7 share a
// full dial and differ in their flame colours.
constexpr double kPi = std::numbers::pi;

struct FlameLook {
    Rgb outer;
    Rgb inner;
    bool special;
};

// Paints the outer flame first and a smaller inner one over it, with its base raised by 2 so that
// the outer outline stays visible below. A face needs a height above 36: the middle flame of gauge
// 1 is 26 high and stays blank, while that of gauge 2 is 38 and smiles.
void flame(cairo_t* cr, double cx, double base, double w, double h, const FlameLook& look,
           bool face) {
    flame_path(cr, cx, base, w, h);
    fill_outlined(cr, look.outer, 4);
    flame_path(cr, cx, base - 2, w * 0.55, h * 0.6);
    fill_plain(cr, look.inner);
    if (face && h > 36) {
        const double eye_y = base - h * 0.32;
        for (int side : {-1, 1}) {
            ellipse(cr, cx + side * w * 0.12, eye_y, 2.8, 4.2);
            fill_plain(cr, palette::ink);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, eye_y + 4, 5, 0.15 * kPi, 0.85 * kPi);
        set_colour(cr, palette::ink);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// A little stove with a dial: the needle and the fire grow with the speed band; the three
// additive gauges burn in their own colours with sparkles.
void fire_gauge(cairo_t* cr, int index) {
    const bool special = index >= 5;
    const double level = special ? 5.0 : index;
    rounded_rect(cr, 8, 8, 224, 224, 44);
    fill_gradient_outlined(cr, 8, hex(0x4A3B6B), 232, hex(0x2A2142), 7);
    gloss(cr, 34, 20, 120, 10, 0.18);

    const double cx = 120;
    const double cy = 126;
    const double r = 80;
    const Rgb bands[] = {hex(0x5BC0FF), hex(0x6BD66B), hex(0xFFE14D), hex(0xFF9E3D), hex(0xFF5A5A)};
    const double a0 = kPi * 1.1;
    const double a1 = kPi * 1.9;
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 28);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The 0.015 radians taken off both ends leave a gap of 0.03 between neighbours, about 2.4
        // units at radius 80, where the wider ink arc shows through as a divider.
        const double s0 = a0 + (a1 - a0) * i / 5.0 + 0.015;
        const double s1 = a0 + (a1 - a0) * (i + 1) / 5.0 - 0.015;
        const bool lit = i <= level;
        set_colour(cr, lit ? bands[i] : mix(bands[i], hex(0x2A2142), 0.65));
        cairo_set_line_width(cr, 18);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, s0, s1);
        cairo_stroke(cr);
    }
    // The half step puts the needle in the middle of its band: index 0 gives 0.1 of the sweep and
    // index 4 gives 0.9. The additives go past that, to 0.97.
    const double t = special ? 0.97 : (level + 0.5) / 5.0;
    const double a = a0 + (a1 - a0) * t;
    // Round caps come after the bands, because on an 18-wide stroke they would add 9 at both ends
    // and cover the dividers.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 11);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 68 * std::cos(a), cy + 68 * std::sin(a));
    cairo_stroke(cr);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 66 * std::cos(a), cy + 66 * std::sin(a));
    cairo_stroke(cr);
    circle(cr, cx, cy, 12);
    fill_outlined(cr, palette::gold, 4);

    rounded_rect(cr, 36, 150, 168, 70, 22);
    fill_gradient_outlined(cr, 150, hex(0x1E1426), 220, hex(0x5A1E1E), 6);
    const FlameLook looks[] = {
        {hex(0xFF6A2B), hex(0xFFD84D), false},  // speed bands
        {hex(0x2F7BFF), hex(0xB8F4FF), true},   // additive 1: blue fire
        {hex(0xE5399B), hex(0xFFD2F0), true},   // additive 2: pink fire
        {hex(0x2DBE5A), hex(0xE8FFA8), true},   // additive 3: green fire
    };
    // Index 5 maps to entry 1 and index 7 to entry 3, the last one, so a further gauge needs
    // another entry here.
    const FlameLook& look = special ? looks[index - 4] : looks[0];
    const double heights[] = {14, 26, 38, 48, 56, 62};
    const double h = heights[static_cast<int>(level)];
    cairo_save(cr);
    // The clip ends at 217, three above the bottom of the window, so the flames do not paint over
    // the window's lower outline. It has to be restored before the sparks, which lie outside it.
    rounded_rect(cr, 36, 140, 168, 77, 22);
    cairo_clip(cr);
    flame(cr, 78, 214, 40, h * 0.75, look, false);
    flame(cr, 162, 214, 40, h * 0.8, look, false);
    flame(cr, 120, 216, 56, h, look, true);
    cairo_restore(cr);
    if (special) {
        const Point sparks[] = {{40, 58}, {198, 52}, {30, 136}, {210, 140}, {120, 30}};
        for (const Point& p : sparks) {
            star_path(cr, p.x, p.y, 11, 4.5, 4);
            fill_outlined(cr, lighter(look.inner, 0.3), 2.5);
        }
    }
}

}  // namespace

void register_ride_sprites(Catalogue& catalogue) {
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value, so the drawer keeps its own number after the loop has
        // moved on.
        catalogue.add(SpriteDef{"fire_gauge_" + std::to_string(i), 240, 240,
                                [i](cairo_t* cr) { fire_gauge(cr, i); }});
    }
}

}  // namespace assetgen
