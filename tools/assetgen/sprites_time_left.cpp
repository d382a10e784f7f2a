// How long is left, for those who cannot read the time yet: a round face with twelve dots, lit
// for the share of the wait still to go, and a tick once nothing is left.
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

constexpr int kSide = 220;
constexpr int kDots = 12;

void time_left(cairo_t* cr, int lit) {
    constexpr double c = kSide / 2.0;
    circle(cr, c, c + 5, 100);
    fill_plain(cr, palette::ink, 0.2);
    circle(cr, c, c, 100);
    fill_gradient_outlined(cr, c - 100, palette::white, c + 100, hex(0xFFF0D2), 8);
    // Dots go out clockwise from the top, as a clock hand sweeps.
    for (int i = 0; i < kDots; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDots - std::numbers::pi / 2;
        const double x = c + 74 * std::cos(angle);
        const double y = c + 74 * std::sin(angle);
        circle(cr, x, y, 15);
        if (i >= kDots - lit) {
            fill_gradient_outlined(cr, y - 15, palette::yellow, y + 15, palette::orange, 5);
        } else {
            fill_outlined(cr, hex(0xE6E1DA), 4, hex(0xC9C2B8));
        }
    }
    if (lit == 0) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, c - 34, c + 2);
            cairo_line_to(cr, c - 8, c + 28);
            cairo_line_to(cr, c + 38, c - 26);
            set_colour(cr, pass == 0 ? palette::ink : palette::green);
            cairo_set_line_width(cr, pass == 0 ? 30 : 18);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

void register_time_left_sprites(Catalogue& catalogue) {
    for (int lit = 0; lit <= kDots; ++lit) {
        catalogue.add(SpriteDef{"time_left_" + std::to_string(lit), kSide, kSide,
                                [lit](cairo_t* cr) { time_left(cr, lit); }});
    }
}

}  // namespace assetgen
