/*
 * Drawing helpers on top of cairo: colour mixing, path builders, fills, a few finished motifs and
 * a seeded random generator. A caller builds a path with one or more of the shape functions and
 * then hands it to a fill function, which paints it and, except for fill_vgradient(), clears it
 * for the next shape. The motifs, such as the wheel and the face, are made from those same two
 * steps. All state between the steps lives in the cairo context, so a path left over from earlier
 * would be painted along with the next one.
 */
#include "draw_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
constexpr double kPi = std::numbers::pi;
}

// Linear per channel: t = 0 gives a and t = 1 gives b, so 0.2 mixed towards 1.0 by 0.25 gives 0.4.
// t is not clamped.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighter(Rgb c, double t) {
    return mix(c, palette::white, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, Rgb{0, 0, 0}, t);
}

void set_colour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// The radius is cut to half the shorter side, so corners never overlap: a 100 by 20 box asked for
// radius 30 gets 10 and becomes a pill. With y down, growing angles run clockwise, and cairo_arc
// draws the straight sides itself by joining each arc to the one before.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the end of the previous shape to
    // this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// A unit circle under a scaled matrix. The matrix is restored before anything is stroked, so the
// outline keeps an even width, and the path survives because cairo_restore does not touch it. Both
// radii must be non-zero, as a zero scale puts the context into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Runs from the bottom tip up the left side to the notch, then down the right side with the same
// offsets mirrored. Keep both halves in step when changing a curve.
void heart_path(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.05, cy + s * 0.15, cx - s * 0.98,
                   cy - s * 0.38);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.95, cx - s * 0.2, cy - s * 1.0, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.0, cx + s * 0.9, cy - s * 0.95, cx + s * 0.98,
                   cy - s * 0.38);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx,
                   cy + s * 0.95);
    cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and steps half a point at a time, outer and inner radius in turn: 5
        // points give 10 corners, 36 degrees apart.
        const double a = -kPi / 2 + kPi * i / points;
        const double r = (i % 2 == 0) ? r_out : r_in;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Starts at the tip, h above base_y, and goes clockwise. The left side bends in near the tip,
// unlike the right, which makes the flame lean.
void flame_path(cairo_t* cr, double cx, double base_y, double w, double h) {
    const double hw = w / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, base_y - h);
    cairo_curve_to(cr, cx + hw * 0.3, base_y - h * 0.7, cx + hw * 1.1, base_y - h * 0.55, cx + hw,
                   base_y - h * 0.25);
    cairo_curve_to(cr, cx + hw * 0.95, base_y, cx + hw * 0.4, base_y + h * 0.02, cx, base_y);
    cairo_curve_to(cr, cx - hw * 0.4, base_y + h * 0.02, cx - hw * 0.95, base_y, cx - hw,
                   base_y - h * 0.25);
    cairo_curve_to(cr, cx - hw * 1.05, base_y - h * 0.5, cx - hw * 0.4, base_y - h * 0.55,
                   cx - hw * 0.15, base_y - h * 0.78);
    cairo_curve_to(cr, cx - hw * 0.05, base_y - h * 0.88, cx - hw * 0.05, base_y - h * 0.95, cx,
                   base_y - h);
    cairo_close_path(cr);
}

// Four circles and a flat-bottomed bar that overlap, all wound the same way so that a winding fill
// joins them. Use fill_silhouette() for an outline, since a stroke on top would show the inner
// arcs.
void cloud_path(cairo_t* cr, double cx, double base_y, double w) {
    const double u = w / 10;
    circle(cr, cx - 2.8 * u, base_y - 1.6 * u, 1.8 * u);
    circle(cr, cx - 0.6 * u, base_y - 2.8 * u, 2.7 * u);
    circle(cr, cx + 2.0 * u, base_y - 2.2 * u, 2.2 * u);
    circle(cr, cx + 3.6 * u, base_y - 1.3 * u, 1.4 * u);
    rounded_rect(cr, cx - 4.6 * u, base_y - 2.4 * u, 9.4 * u, 2.4 * u, 1.2 * u);
}

// The stroke is centred on the edge, so half of line_w falls outside the shape; leave that much
// room at the border of a picture.
void fill_outlined(cairo_t* cr, Rgb fill, double line_w, Rgb line) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_colour(cr, fill);
    cairo_fill_preserve(cr);
    set_colour(cr, line);
    cairo_set_line_width(cr, line_w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Strokes first and then fills over the inner half of the line, which hides the edges inside the
// union. Only the outer half stays visible, so a line_w of 8 shows as 4.
void fill_silhouette(cairo_t* cr, Rgb fill, double line_w, Rgb line) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_colour(cr, line);
    cairo_set_line_width(cr, line_w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, fill);
    cairo_fill(cr);
}

void fill_gradient_outlined(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double line_w,
                            Rgb line) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // This fill keeps the path, which the stroke below then uses and clears.
    fill_vgradient(cr, y0, top, y1, bottom);
    set_colour(cr, line);
    cairo_set_line_width(cr, line_w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fill_plain(cairo_t* cr, Rgb fill, double alpha) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_colour(cr, fill, alpha);
    cairo_fill(cr);
}

// Fills the current path, keeping it for a following stroke.
void fill_vgradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
    // Above y0 and below y1 the end colours continue, as linear gradients pad by default.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so ours can go.
    cairo_pattern_destroy(gradient);
}

// Six ellipses from 1.30 down to 1.00 times the radii, each with a sixth of alpha, so the middle
// is covered six times and the rim once. Stacked layers do not quite add up: alpha 0.3 gives about
// 0.26 in the middle.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    for (int i = 0; i < 6; ++i) {
        const double grow = 1.0 + 0.06 * (5 - i);
        ellipse(cr, cx, cy, rx * grow, ry * grow);
        fill_plain(cr, Rgb{0.1, 0.05, 0.15}, alpha / 6);
    }
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    rounded_rect(cr, x, y, w, h, h / 2);
    fill_plain(cr, palette::white, alpha);
}

void friendly_face(cairo_t* cr, double cx, double cy, double size) {
    const double u = size / 10;
    for (int side : {-1, 1}) {
        const double ex = cx + side * 2.3 * u;
        ellipse(cr, ex, cy - 0.6 * u, 0.95 * u, 1.3 * u);
        fill_plain(cr, palette::ink);
        // The glint moves right in both eyes and is not mirrored, so both seem lit from one side.
        circle(cr, ex + 0.3 * u, cy - 1.1 * u, 0.38 * u);
        fill_plain(cr, palette::white);
        ellipse(cr, cx + side * 3.6 * u, cy + 1.2 * u, 1.1 * u, 0.7 * u);
        fill_plain(cr, palette::pink, 0.85);
    }
    cairo_new_sub_path(cr);
    // With y down, the angles between 0.15 and 0.85 pi pass through the lowest point, so the arc
    // smiles.
    cairo_arc(cr, cx, cy + 0.9 * u, 1.6 * u, 0.15 * kPi, 0.85 * kPi);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 0.55 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Painted from back to front: rim, darker disc, spokes, weight, hub and glint. The hub comes after
// the spokes to cover the point where they meet.
void wheel(cairo_t* cr, double cx, double cy, double r, const WheelLook& look, double line_w) {
    circle(cr, cx, cy, r);
    fill_outlined(cr, look.rim, line_w);
    circle(cr, cx, cy, r * 0.74);
    fill_plain(cr, darker(look.rim, 0.25));
    set_colour(cr, look.rim);
    cairo_set_line_width(cr, std::max(2.0, r * 0.12));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < look.spokes; ++i) {
        const double a = 2 * kPi * i / look.spokes;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.74 * std::cos(a), cy + r * 0.74 * std::sin(a));
    }
    cairo_stroke(cr);
    // The off-centre balance weight makes the turning visible.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.6, kPi * 0.15, kPi * 0.85);
    // Goes back along the smaller radius in the opposite direction, which closes the band between
    // 0.3 and 0.6 of r.
    cairo_arc_negative(cr, cx, cy, r * 0.3, kPi * 0.85, kPi * 0.15);
    cairo_close_path(cr);
    fill_plain(cr, darker(look.rim, 0.1));
    circle(cr, cx, cy, r * 0.24);
    fill_outlined(cr, look.hub, line_w * 0.6);
    circle(cr, cx - r * 0.07, cy - r * 0.07, r * 0.08);
    fill_plain(cr, palette::white, 0.8);
}

// fn runs three times, so it must paint the same each time: draw random numbers before the call,
// not inside it. With a period of 400, a circle of radius 20 at x = 390 also appears at -10 and
// fills the left edge.
void wrapped(cairo_t* cr, double period, const std::function<void()>& fn) {
    for (double dx : {-period, 0.0, period}) {
        cairo_save(cr);
        cairo_translate(cr, dx, 0);
        fn();
        cairo_restore(cr);
    }
}

// The state moves on by a fixed step and wraps modulo 2^64, so a seed fully fixes the sequence. An
// extra call anywhere shifts every later value from the same generator.
std::uint64_t Rng::next() {
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
    // The top 53 bits fit a double exactly, which keeps unit below 1.
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

// n must be above zero, because the remainder by zero is undefined.
int Rng::below(int n) {
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

}  // namespace assetgen
