// The ten work vehicles of the back lane. They face right, the way they always drive: a dump
// truck, a mixer, a crane truck, a road roller, a bulldozer, a forklift, a rubbish truck, a tow
// truck, a road sweeper and a digger.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "catalogue.h"
#include "draw_kit.h"
#include "road_kit.h"

namespace assetgen {

namespace {

using road::ground;
using road::lamp;
using road::pane;
using road::panel;
using road::tyre;

constexpr double kPi = std::numbers::pi;
constexpr int kWorkH = road_geometry::kWork.h_px;
const Rgb kWorkYellow = hex(0xF6C630);
const Rgb kWorkOrange = hex(0xF08A2C);
const Rgb kSteel = hex(0xB9C0CC);

// The ground line's y for this sprite height. Wheels, tracks, shadows and cab bottoms are measured
// up from it, while bodies such as the dump truck's use fixed y values, so a new kWork height
// would move the two apart.
double g() {
    return ground(kWorkH);
}

// A cab at the right with its driver looking ahead.
void cab(cairo_t* cr, double x, double top, double w, Rgb colour) {
    // The height is worked out so that the cab ends 30 above the ground whatever its top is; a
    // smaller top makes a taller cab. That bottom edge overlaps the chassis beam, which starts at
    // 42 above the ground, so no gap shows.
    panel(cr, x, top, w, g() - 30 - top, 16, colour);
    // Window and face scale with the cab's width. For w = 106 at x = 272 the glass runs from 303.8
    // to about 365.3 and the face sits at 335.6, close to its middle. The face must come after the
    // glass or it would be painted over.
    pane(cr, x + w * 0.3, top + 12, w * 0.58, 44, 10, hex(0x9FD8F8));
    friendly_face(cr, x + w * 0.6, top + 36, 30);
    lamp(cr, x + w - 8, g() - 48, 8, palette::yellow);
}

// Trucks call this first: the shadow goes down before the beam, and bodies, cab and wheels are
// then painted over both.
void chassis(cairo_t* cr, double x0, double x1) {
    road::road_shadow(cr, x0, x1, g());
    rounded_rect(cr, x0, g() - 42, x1 - x0, 16, 6);
    fill_outlined(cr, palette::charcoal, 4);
}

// Called after the bodies, so that the tyres lie over the chassis beam. The radius is shared by
// the whole list.
void wheels(cairo_t* cr, std::initializer_list<double> xs, double r = 24) {
    for (double x : xs) {
        tyre(cr, x, g(), r, palette::grey);
    }
}

// The corner radius is half the height, which turns the rectangle into a belt with half-round
// ends.
void tracks(cairo_t* cr, double x0, double x1) {
    road::road_shadow(cr, x0, x1, g());
    const double h = 46;
    rounded_rect(cr, x0, g() - h, x1 - x0, h, h / 2);
    fill_outlined(cr, palette::charcoal, 5);
    // Five rollers, from the centre of one round end to the centre of the other. For 30 to 300 the
    // step is (270 - 46) / 4 = 56, giving 53, 109, 165, 221 and 277; the + 1 keeps the last one if
    // rounding lands just past the limit. The span must be wider than 46, since a step of zero
    // would not end the loop.
    for (double x = x0 + h / 2; x <= x1 - h / 2 + 1; x += (x1 - x0 - h) / 4) {
        circle(cr, x, g() - h / 2, 13);
        fill_outlined(cr, kSteel, 3);
    }
}

void dump_truck(cairo_t* cr) {
    chassis(cr, 20, 380);
    // The tipping body, raised a little at the front.
    cairo_move_to(cr, 26, 60);
    cairo_line_to(cr, 262, 48);
    cairo_line_to(cr, 262, 150);
    cairo_line_to(cr, 40, 150);
    cairo_close_path(cr);
    // The gradient's stops are the body's highest corner, 48, and its floor, 150; move them with
    // the outline.
    fill_gradient_outlined(cr, 48, lighter(kSteel, 0.2), 150, kSteel, 5);
    for (double y : {82.0, 112.0}) {
        cairo_rectangle(cr, 40, y, 210, 6);
        fill_plain(cr, darker(kSteel, 0.2));
    }
    cab(cr, 272, 50, 106, kWorkOrange);
    wheels(cr, {80, 150, 330});
}

void mixer(cairo_t* cr) {
    chassis(cr, 20, 380);
    cairo_save(cr);
    // The drum is drawn around its own centre and then tilted by about 7 degrees, which lifts the
    // front end. The stripes share this frame, so they tilt with it.
    cairo_translate(cr, 150, 100);
    cairo_rotate(cr, -0.12);
    ellipse(cr, 0, 0, 120, 54);
    fill_gradient_outlined(cr, -54, palette::white, 54, hex(0xD8DCE4), 5);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 40 - 14, -50);
        cairo_curve_to(cr, i * 40 + 6, -10, i * 40 - 6, 10, i * 40 + 14, 50);
        set_colour(cr, palette::red);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    // The stripes' ends run over the dark edge, so the same ellipse is stroked once more on top of
    // them.
    ellipse(cr, 0, 0, 120, 54);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The cab and wheels use page coordinates, so the tilt has to be undone first.
    cairo_restore(cr);
    cab(cr, 284, 58, 94, palette::blue);
    wheels(cr, {70, 140, 330});
}

void crane_truck(cairo_t* cr) {
    chassis(cr, 20, 380);
    panel(cr, 26, 120, 240, 34, 8, kWorkYellow);
    // The boom raised to the back, its hook hanging.
    cairo_save(cr);
    cairo_translate(cr, 230, 118);
    // About 155 degrees anticlockwise, so the boom, drawn along +x from its pivot, points back and
    // up.
    cairo_rotate(cr, -2.7);
    rounded_rect(cr, 0, -10, 210, 20, 8);
    fill_outlined(cr, kWorkOrange, 4);
    cairo_restore(cr);
    // The tip is worked out again in page coordinates, about (40, 28), so that the cable can hang
    // straight down instead of along the boom. Pivot, length and angle repeat the values used
    // above and must change with them.
    const double tip_x = 230 + 210 * std::cos(-2.7);
    const double tip_y = 118 + 210 * std::sin(-2.7);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, tip_x, tip_y);
    cairo_line_to(cr, tip_x, tip_y + 60);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    // The arc runs clockwise through the bottom and leaves its gap at the top. Its centre is 68
    // below the tip with radius 8, so the cable's end at 60 meets the top of that circle.
    cairo_arc(cr, tip_x, tip_y + 68, 8, -0.3 * kPi, 1.1 * kPi);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circle(cr, 230, 118, 16);
    fill_outlined(cr, kWorkYellow, 4);
    cab(cr, 280, 62, 98, kWorkYellow);
    wheels(cr, {70, 140, 330});
}

void road_roller(cairo_t* cr) {
    road::road_shadow(cr, 20, 380, g());
    panel(cr, 60, 80, 200, 76, 16, kWorkYellow);
    // The open driver's seat under a sunshade.
    rounded_rect(cr, 80, 18, 150, 12, 5);
    fill_outlined(cr, kWorkOrange, 4);
    for (double x : {92.0, 214.0}) {
        cairo_rectangle(cr, x, 28, 8, 54);
        fill_outlined(cr, palette::charcoal, 3);
    }
    circle(cr, 156, 60, 20);
    fill_outlined(cr, hex(0xFFD9B8), 4);
    friendly_face(cr, 158, 62, 26);
    // The big steel drum at the front, a tyre at the back.
    circle(cr, 316, g() - 60, 60);
    // A radius of 60 with the centre 60 above the ground makes the drum just touch it; the
    // gradient covers the same 120 pixels.
    fill_gradient_outlined(cr, g() - 120, lighter(kSteel, 0.3), g(), kSteel, 5);
    circle(cr, 316, g() - 60, 20);
    fill_outlined(cr, kWorkYellow, 4);
    rounded_rect(cr, 240, 90, 80, 26, 8);
    fill_outlined(cr, kWorkYellow, 4);
    tyre(cr, 76, g(), 36, palette::grey);
}

void bulldozer(cairo_t* cr) {
    tracks(cr, 30, 300);
    panel(cr, 50, 88, 220, 76, 14, kWorkYellow);
    panel(cr, 120, 26, 110, 70, 12, kWorkYellow);
    pane(cr, 150, 36, 66, 48, 8, hex(0x9FD8F8));
    friendly_face(cr, 184, 60, 28);
    // The blade in front.
    cairo_move_to(cr, 320, 70);
    cairo_curve_to(cr, 352, 90, 352, 160, 322, g() - 4);
    cairo_line_to(cr, 376, g() - 4);
    cairo_line_to(cr, 384, 70);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, 70, lighter(kSteel, 0.2), g(), kSteel, 5);
    rounded_rect(cr, 264, 118, 64, 16, 6);
    fill_outlined(cr, palette::charcoal, 3.5);
    cairo_rectangle(cr, 40, 62, 12, 30);
    fill_outlined(cr, palette::charcoal, 3);
}

void forklift(cairo_t* cr) {
    road::road_shadow(cr, 30, 390, g());
    panel(cr, 40, 96, 230, 80, 16, kWorkOrange);
    // The roof frame over the driver.
    set_colour(cr, palette::charcoal);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 100, 98);
    cairo_line_to(cr, 110, 24);
    cairo_line_to(cr, 250, 24);
    cairo_line_to(cr, 256, 98);
    cairo_stroke(cr);
    circle(cr, 180, 72, 22);
    fill_outlined(cr, hex(0xFFD9B8), 4);
    friendly_face(cr, 183, 74, 28);
    // The mast and the forks, with a box on them.
    rounded_rect(cr, 286, 16, 20, g() - 20, 6);
    fill_outlined(cr, kSteel, 4);
    rounded_rect(cr, 300, g() - 30, 90, 12, 4);
    fill_outlined(cr, kSteel, 3.5);
    // The box's foot is at g() - 32, two pixels above the top of the forks at g() - 30; move them
    // together.
    panel(cr, 314, g() - 96, 66, 64, 6, hex(0xC89560));
    tyre(cr, 90, g(), 30, palette::grey);
    tyre(cr, 236, g(), 30, palette::grey);
}

void rubbish_truck(cairo_t* cr) {
    chassis(cr, 20, 380);
    panel(cr, 22, 40, 252, 120, 28, hex(0x3DB56A));
    // The compactor's round back and a recycling ring.
    circle(cr, 58, 120, 36);
    fill_outlined(cr, hex(0x2E8F55), 4);
    cairo_new_sub_path(cr);
    // Angles grow clockwise, so the ring stays open for 0.8 radians, about 46 degrees, on its
    // right side.
    cairo_arc(cr, 160, 96, 26, 0.2, 2 * kPi - 0.6);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cab(cr, 280, 56, 98, palette::white);
    wheels(cr, {80, 150, 330});
}

void tow_truck(cairo_t* cr) {
    chassis(cr, 20, 380);
    panel(cr, 30, 116, 230, 40, 8, palette::red);
    // The tow boom to the back with its chain and hook.
    cairo_move_to(cr, 200, 116);
    cairo_line_to(cr, 60, 46);
    set_colour(cr, palette::charcoal);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Links are 14 tall but only 12 apart, from y 58 to 106, so neighbours overlap by 2 and read
    // as a chain.
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, 56, 58 + i * 12, 5, 7);
        set_colour(cr, palette::grey);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 56, 128, 10, -0.2 * kPi, 1.1 * kPi);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cab(cr, 266, 52, 112, palette::red);
    // The beacon's foot is at y 52, exactly the cab's top.
    rounded_rect(cr, 300, 40, 46, 12, 5);
    fill_outlined(cr, kWorkOrange, 3);
    wheels(cr, {80, 150, 330});
}

void sweeper(cairo_t* cr) {
    road::road_shadow(cr, 20, 390, g());
    panel(cr, 30, 50, 240, 110, 30, palette::white);
    cairo_rectangle(cr, 34, 110, 232, 14);
    fill_plain(cr, kWorkOrange);
    cab(cr, 270, 50, 110, palette::white);
    // The round brushes under the front.
    for (double x : {250.0, 320.0}) {
        circle(cr, x, g() - 14, 16);
        fill_outlined(cr, palette::yellow, 3.5);
        // Eight bristles 45 degrees apart. Each goes back to the hub first, so one stroke after
        // the loop draws them as separate spokes.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            cairo_move_to(cr, x, g() - 14);
            cairo_line_to(cr, x + 15 * std::cos(a), g() - 14 + 15 * std::sin(a));
        }
        set_colour(cr, kWorkOrange);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    wheels(cr, {90, 180}, 26);
}

void digger(cairo_t* cr) {
    tracks(cr, 20, 250);
    panel(cr, 30, 100, 210, 60, 12, kWorkYellow);
    panel(cr, 120, 34, 96, 72, 12, kWorkYellow);
    pane(cr, 146, 44, 58, 48, 8, hex(0x9FD8F8));
    friendly_face(cr, 176, 68, 26);
    // The arm reaching forward with its bucket: the dark edge first, the paint inside it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Both passes stroke the same path. Widths 30 and 21 leave (30 - 21) / 2 = 4.5 of ink on each
    // side, matching the bucket's outline.
    for (const auto& [colour, width] :
         {std::pair{palette::ink, 30.0}, std::pair{kWorkOrange, 21.0}}) {
        cairo_move_to(cr, 226, 110);
        cairo_line_to(cr, 300, 30);
        cairo_line_to(cr, 350, 110);
        set_colour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 346, 104);
    cairo_line_to(cr, 392, 112);
    cairo_line_to(cr, 380, 160);
    cairo_line_to(cr, 336, 148);
    cairo_close_path(cr);
    fill_outlined(cr, kSteel, 4.5);
    circle(cr, 300, 30, 9);
    fill_outlined(cr, kSteel, 3);
}

}  // namespace

void register_road_work_sprites(Catalogue& catalogue) {
    using Draw = void (*)(cairo_t*);
    // The position in this table becomes the number in the sprite's name: work_0 is the dump truck
    // and work_9 the digger. Reordering puts other pictures under the existing names, and the
    // loop's count of 10 must follow the table's length.
    const Draw vehicles[] = {dump_truck, mixer,         crane_truck, road_roller, bulldozer,
                             forklift,   rubbish_truck, tow_truck,   sweeper,     digger};
    for (int i = 0; i < 10; ++i) {
        catalogue.add(
            road::road_picture("work_" + std::to_string(i), road_geometry::kWork, vehicles[i]));
    }
}

}  // namespace assetgen
