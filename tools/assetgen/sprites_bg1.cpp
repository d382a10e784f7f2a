// Background set 1: cherry-blossom spring by a river, with a shrine gate and a pagoda.
#include <cmath>
#include <numbers>
#include <vector>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

using namespace scenery;

// Paints a spring riverside backdrop as a set of layers and registers them together with a preview
// overlay of falling petals. Each layer painter builds its ridges as functions of x, fills them
// from back to front and strews blossom, trees or buildings along them. Small shape helpers draw
// around a base point given by the caller, and the layer painters decide where they go. Fixed
// seeds make every run give the same picture. The painters are passed to register_set by position,
// from the sky to the road, so their order in that list matters.
constexpr double kPi = std::numbers::pi;
const Rgb kBlossom = hex(0xFFB9D2);
const Rgb kBlossomDeep = hex(0xFF8DB5);
const Rgb kBlossomInk = hex(0xB9487A);
const Rgb kGrassInk = hex(0x3F8A3A);

void sky(cairo_t* cr, const LayerFrame& f) {
    sky_fill(cr, f, hex(0x6DBDF2), hex(0xFFE3EF), -0.3);
    sun(cr, 1400, f.py(3.3), 66, SunLook{});
    clouds(cr, f,
           {{300, 3.8, 240}, {760, 2.6, 170}, {1130, 4.2, 200}, {1950, 2.9, 190}, {520, 1.5, 140}},
           palette::white, hex(0xE7A9C6), hex(0xFBE3EE));
    for (double x : {900.0, 940.0, 1320.0}) {
        // The sine of the pixel position, taken as radians, only serves to spread the heights: the
        // birds at 900, 940 and 1320 fly at about 3.30, 2.82 and 3.15.
        bird(cr, x, f.py(3.0 + 0.3 * std::sin(x)), 26, hex(0x6A5A7A));
    }
}

// A lone cone with a snowy top, gentle shoulders and pink woods at its feet.
void mountains(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    auto cone = [&](double x) {
        const double d = periodic_distance(x, 1000, kW) / 620;
        // The height falls from the centre to 0.3 at 620 px; halfway down, at d = 0.5, it is about
        // 1.05. The test for d < 1 is needed because a negative base with the power 1.7 gives NaN.
        const double big = d < 1 ? 0.3 + 2.45 * std::pow(1 - d, 1.7) : 0.3;
        // The curve would peak at 2.75, so the cap at 2.6 cuts a flat summit about 45 px wide.
        const double top = std::min(big, 2.6);
        const std::vector<Peak> side = {{200, 1.1, 260}, {1700, 1.25, 320}, {1480, 0.9, 200}};
        // Rows grow downwards, so the smaller value is the higher edge, and the cone and side
        // peaks merge into one outline.
        return std::min(f.py(top), peak_ridge(f, side, 0.3, x));
    };
    ground(cr, f, cone, 2.6, hex(0x9FB3EA), hex(0xD8DDF6), hex(0x6E78B8));
    cairo_save(cr);
    ridge_path(cr, kW, bottom, cone);
    // The snow shape is a wide block that starts at the top of the canvas; the clip trims it to
    // the slopes, so only its lower edge has to be drawn with care.
    cairo_clip(cr);
    cairo_move_to(cr, 770, 0);
    cairo_line_to(cr, 1230, 0);
    for (int i = 8; i >= -8; --i) {
        // Runs from x = 1230 back to 770 in steps of 28.75 px, with odd points 16 px lower to make
        // a zigzag. At height 1.6 the cone reaches about 193 px to each side, so the 230 px used
        // here spans it.
        cairo_line_to(cr, 1000 + 230 * i / 8.0, f.py(1.6) + ((i % 2 == 0) ? 0 : 16));
    }
    cairo_close_path(cr);
    fill_plain(cr, palette::white);
    cairo_restore(cr);
    // The snow covers the inner half of the cone's outline, so the line is stroked again once the
    // clip is gone.
    ridge_path(cr, kW, bottom, cone);
    set_colour(cr, hex(0x6E78B8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    auto woods = [&](double x) {
        return f.py(0.05 + 0.1 * wave(x, 9, 0.3) + 0.06 * wave(x, 23, 1));
    };
    // The treetops are painted before the woods' ground, which hides their lower parts. Centred 4
    // px below the edge, a crown of radius 10 shows 6 px above it.
    scatter(cr, 60, 1501, [&](double x, Rng& rng) {
        circle(cr, x, woods(x) + 4, rng.uniform(10, 18));
        fill_outlined(cr, rng.below(3) == 0 ? hex(0xFBDCEA) : hex(0xF5B5D0), 3, hex(0xC27AA0));
    });
    ground(cr, f, woods, 0.2, hex(0xF7C2DA), hex(0xF4D6E6), hex(0xC27AA0));
}

void hills(cairo_t* cr, const LayerFrame& f) {
    auto back = [&](double x) {
        return f.py(0.7 + 0.3 * wave(x, 3, 1.5) + 0.14 * wave(x, 7, 0.3) + 0.05 * wave(x, 13, 2));
    };
    auto front = [&](double x) {
        return f.py(0.15 + 0.25 * wave(x, 2, 0.6) + 0.12 * wave(x, 5, 2.4));
    };
    ground(cr, f, back, 1.2, hex(0xB6E08A), hex(0xD3EDB0), hex(0x6A9E52));
    scatter(cr, 34, 1401, [&](double x, Rng& rng) {
        const double r = rng.uniform(10, 17);
        circle(cr, x - r * 0.6, back(x) + r * 0.9, r * 0.8);
        circle(cr, x + r * 0.6, back(x) + r * 0.9, r * 0.8);
        // The middle circle rises 0.6 r above the ridge while the two side ones stay just below
        // it, so a clump with r = 10 breaks the skyline by 6 px.
        circle(cr, x, back(x) + r * 0.4, r);
        fill_silhouette(cr, rng.below(3) == 0 ? palette::white : kBlossom, 3, hex(0xC27AA0));
    });
    // Painted after the far clumps so that the near hill covers those it overlaps; its own clumps
    // follow.
    ground(cr, f, front, 0.5, hex(0x8FD26A), hex(0xB3E28C), hex(0x4C8C3C));
    scatter(cr, 22, 1402, [&](double x, Rng& rng) {
        const double r = rng.uniform(12, 20);
        circle(cr, x - r * 0.6, front(x) + r * 1.1, r * 0.8);
        circle(cr, x + r * 0.6, front(x) + r * 1.1, r * 0.8);
        circle(cr, x, front(x) + r * 0.6, r);
        fill_silhouette(cr, kBlossom, 3, kBlossomInk);
    });
}

// A house with a dark tiled roof whose eaves curl up at the ends.
void tiled_house(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Rgb roof) {
    const Rgb ink = hex(0x3E3450);
    rounded_rect(cr, x, base - h, w, h + 6, 3);
    fill_outlined(cr, wall, 2.5, ink);
    const double top = base - h - w * 0.36;
    cairo_move_to(cr, x - w * 0.2, base - h - 4);
    // The first control point lies 5 px lower than the tip of the eave, so the edge dips before it
    // climbs to the ridge; that makes the tip curl up.
    cairo_curve_to(cr, x - w * 0.05, base - h + 1, x + w * 0.1, top + w * 0.15, x + w * 0.2, top);
    cairo_line_to(cr, x + w * 0.8, top);
    cairo_curve_to(cr, x + w * 0.9, top + w * 0.15, x + w * 1.05, base - h + 1, x + w * 1.2,
                   base - h - 4);
    cairo_close_path(cr);
    fill_outlined(cr, roof, 2.5, ink);
    rounded_rect(cr, x + w * 0.15, base - h * 0.7, w * 0.3, h * 0.4, 2);
    fill_outlined(cr, hex(0xFFF4D8), 2, ink);
    rounded_rect(cr, x + w * 0.58, base - h * 0.6, w * 0.26, h * 0.6 + 4, 2);
    fill_outlined(cr, hex(0xA8744E), 2, ink);
}

void pagoda(cairo_t* cr, double cx, double base) {
    const Rgb ink = hex(0x3E3450);
    rounded_rect(cr, cx - 16, base - 150, 32, 156, 3);
    fill_outlined(cr, hex(0xE4553F), 2.5, ink);
    for (int k = 0; k < 5; ++k) {
        // The five roofs sit 26, 54, 82, 110 and 138 px above base, while half shrinks from 34 to
        // 20. The top one reaches 152 px and so covers the upper edge of the 150 px body.
        const double y = base - 26 - k * 28;
        const double half = 34 - k * 3.5;
        cairo_move_to(cr, cx - half - 6, y - 2);
        cairo_curve_to(cr, cx - half, y + 2, cx - half * 0.6, y - 12, cx - half * 0.45, y - 14);
        cairo_line_to(cr, cx + half * 0.45, y - 14);
        cairo_curve_to(cr, cx + half * 0.6, y - 12, cx + half, y + 2, cx + half + 6, y - 2);
        cairo_close_path(cr);
        fill_outlined(cr, hex(0x4A5470), 2.5, ink);
    }
    rounded_rect(cr, cx - 2.5, base - 196, 5, 56, 2);
    fill_outlined(cr, hex(0xE8B23A), 2, ink);
    for (int k = 0; k < 3; ++k) {
        circle(cr, cx, base - 184 + k * 9, 4);
        fill_outlined(cr, hex(0xE8B23A), 1.5, ink);
    }
}

void blossom_puff(cairo_t* cr, double x, double y, double r) {
    circle(cr, x - r * 0.7, y + r * 0.2, r * 0.7);
    circle(cr, x + r * 0.7, y + r * 0.2, r * 0.75);
    circle(cr, x, y - r * 0.3, r * 0.85);
    fill_silhouette(cr, kBlossom, 2.5, kBlossomInk);
}

void town(cairo_t* cr, const LayerFrame& f) {
    const double base = f.py(-0.45);
    Rng rng(1303);
    const Rgb walls[] = {hex(0xFFF3DD), hex(0xF6E6CF), hex(0xFFE9E4), hex(0xEFE9DA)};
    const Rgb roofs[] = {hex(0x56607E), hex(0x6B5A78), hex(0x3F6E8C), hex(0xB0553E)};
    double x = 20;
    bool pagoda_done = false;
    while (x < kW - 70) {
        // The first free spot beyond x = 1200 goes to the pagoda. The branch uses no random
        // numbers, so the sequence for the houses goes on unchanged after it.
        if (!pagoda_done && x > 1200) {
            const double at = x + 40;
            wrapped(cr, kW, [&] {
                cairo_save(cr);
                cairo_translate(cr, at, base);
                // The scaled pagoda is 22 px wide to each side of its centre, so it fills x + 18
                // to x + 62 of the 90 px set aside. Save and restore keep the scale from leaking
                // into the next drawing.
                cairo_scale(cr, 0.55, 0.55);
                pagoda(cr, 0, 0);
                cairo_restore(cr);
            });
            pagoda_done = true;
            x += 90;
            continue;
        }
        const int kind = rng.below(4);
        if (kind == 0) {
            const double r = rng.uniform(16, 22);
            const double at = x + r;
            wrapped(cr, kW, [&] {
                rounded_rect(cr, at - 3, base - r * 1.2, 6, r * 1.2 + 4, 2);
                fill_outlined(cr, hex(0x8E5A3C), 2, hex(0x3E3450));
                // The trunk is 1.2 r tall and the crown's middle circle ends 0.95 r above base, so
                // the two overlap by a quarter of r and leave no gap.
                blossom_puff(cr, at, base - r * 1.5, r);
            });
            x += r * 2 + rng.uniform(2, 10);
        } else {
            const double w = rng.uniform(40, 58);
            const double h = rng.uniform(24, 34);
            const Rgb wall = walls[rng.below(4)];
            const Rgb roof = roofs[rng.below(4)];
            const double at = x;
            wrapped(cr, kW, [&] { tiled_house(cr, at, base, w, h, wall, roof); });
            x += w + rng.uniform(14, 26);
        }
    }
    ground(
        cr, f, [&](double px) { return f.py(-0.38 + 0.05 * wave(px, 6, 1.3)); }, -0.3,
        hex(0x9AD872), hex(0xA8DE84), hex(0x5E9A48));
}

// The crown, not the trunk, sets the real size: it peaks at about 1.09 h above base and spreads
// about 0.52 h to each side. The forked trunk ends at about 0.6 h, inside the crown, which is
// painted over it.
void cherry_tree(cairo_t* cr, double x, double base, double h, Rgb crown) {
    const Rgb ink = hex(0x5A3A3A);
    cairo_move_to(cr, x - h * 0.08, base + 6);
    cairo_curve_to(cr, x - h * 0.05, base - h * 0.3, x - h * 0.12, base - h * 0.45, x - h * 0.22,
                   base - h * 0.6);
    cairo_line_to(cr, x - h * 0.12, base - h * 0.64);
    cairo_curve_to(cr, x - h * 0.04, base - h * 0.5, x, base - h * 0.5, x + h * 0.04,
                   base - h * 0.62);
    cairo_line_to(cr, x + h * 0.14, base - h * 0.6);
    cairo_curve_to(cr, x + h * 0.08, base - h * 0.45, x + h * 0.05, base - h * 0.3, x + h * 0.08,
                   base + 6);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x8E5A48), 4, ink);
    const double r = h * 0.24;
    const double cy = base - h * 0.72;
    circle(cr, x - r * 1.3, cy + r * 0.3, r * 0.85);
    circle(cr, x + r * 1.3, cy + r * 0.25, r * 0.9);
    circle(cr, x - r * 0.5, cy - r * 0.55, r);
    circle(cr, x + r * 0.6, cy - r * 0.6, r * 0.95);
    circle(cr, x, cy + r * 0.35, r);
    fill_silhouette(cr, crown, 4, kBlossomInk);
    // Seeding from position and height gives a tree the same flowers on every call, so repeated
    // drawings of it match. The sum must not be negative, since converting a negative double to an
    // unsigned type is undefined.
    Rng dots(static_cast<std::uint64_t>(x * 10 + h));
    for (int i = 0; i < 9; ++i) {
        const double a = dots.uniform(0, 2 * kPi);
        const double d = dots.uniform(0, r * 1.4);
        // The angle and distance spread the flowers around the crown's centre, and the factor 0.6
        // flattens the circle to suit a crown that is wider than tall.
        flower(cr, x + d * std::cos(a), cy + d * std::sin(a) * 0.6, r * 0.1, palette::white,
               kBlossomDeep, kBlossomInk);
    }
    circle(cr, x - r * 0.7, cy - r * 0.75, r * 0.35);
    fill_plain(cr, lighter(crown, 0.5), 0.8);
}

// All measures are fractions of s. The posts lean inwards, from 0.36 s at the foot to 0.33 s at
// the top, which is 54 and 49.5 px for s = 150.
void torii(cairo_t* cr, double x, double base, double s) {
    const Rgb red = hex(0xE8432E);
    const Rgb ink = hex(0x4A2630);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x + side * s * 0.36 - s * 0.05, base + 4);
        cairo_line_to(cr, x + side * s * 0.33 - s * 0.04, base - s * 0.95);
        cairo_line_to(cr, x + side * s * 0.33 + s * 0.04, base - s * 0.95);
        cairo_line_to(cr, x + side * s * 0.36 + s * 0.05, base + 4);
        cairo_close_path(cr);
        fill_outlined(cr, red, 4, ink);
        rounded_rect(cr, x + side * s * 0.36 - s * 0.07, base - s * 0.06, s * 0.14, s * 0.1, 3);
        fill_outlined(cr, hex(0x3A3040), 3, ink);
    }
    rounded_rect(cr, x - s * 0.48, base - s * 0.78, s * 0.96, s * 0.08, 3);
    fill_outlined(cr, red, 4, ink);
    // The ends lie at 1.06 s and the control points at 0.96 s, so the middle sags to 0.985 s. The
    // dark cap above follows the same bend and is painted later to cover the upper edge.
    cairo_move_to(cr, x - s * 0.62, base - s * 1.06);
    cairo_curve_to(cr, x - s * 0.3, base - s * 0.96, x + s * 0.3, base - s * 0.96, x + s * 0.62,
                   base - s * 1.06);
    cairo_line_to(cr, x + s * 0.56, base - s * 0.93);
    cairo_curve_to(cr, x + s * 0.3, base - s * 0.88, x - s * 0.3, base - s * 0.88, x - s * 0.56,
                   base - s * 0.93);
    cairo_close_path(cr);
    fill_outlined(cr, red, 4, ink);
    cairo_move_to(cr, x - s * 0.64, base - s * 1.1);
    cairo_curve_to(cr, x - s * 0.3, base - s * 1.0, x + s * 0.3, base - s * 1.0, x + s * 0.64,
                   base - s * 1.1);
    cairo_line_to(cr, x + s * 0.62, base - s * 1.04);
    cairo_curve_to(cr, x + s * 0.3, base - s * 0.96, x - s * 0.3, base - s * 0.96, x - s * 0.62,
                   base - s * 1.04);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x3A3040), 3.5, ink);
    // Spans 0.76 s to 0.92 s, which bridges the gap between the lower beam and the bent one above
    // it.
    rounded_rect(cr, x - s * 0.07, base - s * 0.92, s * 0.14, s * 0.16, 3);
    fill_outlined(cr, hex(0xFFE6A0), 3, ink);
}

// Here s is the full height up to the tip of the roof. Neighbouring parts overlap by about 0.02 s
// so that no gap shows between the stones.
void lantern(cairo_t* cr, double x, double base, double s) {
    const Rgb stone = hex(0xC9C4BC);
    const Rgb ink = hex(0x4A4650);
    rounded_rect(cr, x - s * 0.3, base - s * 0.12, s * 0.6, s * 0.14, 3);
    fill_outlined(cr, stone, 3, ink);
    rounded_rect(cr, x - s * 0.1, base - s * 0.55, s * 0.2, s * 0.45, 3);
    fill_outlined(cr, stone, 3, ink);
    rounded_rect(cr, x - s * 0.22, base - s * 0.8, s * 0.44, s * 0.27, 3);
    fill_outlined(cr, stone, 3, ink);
    rounded_rect(cr, x - s * 0.1, base - s * 0.74, s * 0.2, s * 0.14, 2);
    fill_plain(cr, hex(0xFFE08A));
    cairo_move_to(cr, x - s * 0.36, base - s * 0.78);
    cairo_line_to(cr, x, base - s * 1.0);
    cairo_line_to(cr, x + s * 0.36, base - s * 0.78);
    cairo_close_path(cr);
    fill_outlined(cr, stone, 3, ink);
}

void trees_and_gate(cairo_t* cr, const LayerFrame& f) {
    const double k = f.px_per_unit();
    Rng rng(1202);
    double x = 40;
    bool gate_done = false;
    while (x < kW - 60) {
        const double base = f.py(-0.8) + rng.uniform(0, 8);
        // The gate takes the first spot beyond x = 700. With its lanterns it ends at about x +
        // 192, within the 200 px skipped, so the next trunk stands clear of it.
        if (!gate_done && x > 700) {
            const double at = x + 70;
            wrapped(cr, kW, [&] {
                torii(cr, at, base, 150);
                lantern(cr, at - 100, base, 60);
                lantern(cr, at + 100, base, 60);
            });
            gate_done = true;
            x += 200;
            continue;
        }
        const double h = rng.uniform(1.5, 2.3) * k;
        const Rgb crown = rng.below(4) == 0 ? hex(0xFFD3E2) : kBlossom;
        wrapped(cr, kW, [&] { cherry_tree(cr, x, base, h, crown); });
        x += h * 0.6 + rng.uniform(20, 80);
    }
    ground(
        cr, f, [&](double px) { return f.py(-0.85 + 0.05 * wave(px, 5, 0.7)); }, -0.8,
        hex(0x7ACD58), hex(0x86D266), kGrassInk);
    scatter(cr, 60, 1203, [&](double px, Rng& r) {
        petal(cr, px, f.py(r.uniform(-1.0, -1.9)), 9, r.uniform(0, kPi), kBlossom, kBlossomInk,
              1.5);
    });
}

void river(cairo_t* cr, const LayerFrame& f) {
    auto bank = [&](double x) { return f.py(-0.9 + 0.03 * wave(x, 3, 0.9)); };
    ground(cr, f, bank, -0.9, hex(0x8EDB5E), hex(0x7ACF55), kGrassInk);
    // The river, with ripples and petals riding on it.
    const double top = f.py(-0.98);
    const double low = f.py(-1.32);
    auto edge = [&](double x, double y0, int cycles) { return y0 + 4 * wave(x, cycles, 0.4); };
    // The water is one closed shape: along the far edge to the right, then back along the near
    // edge. Starting and ending 8 px outside the canvas keeps the outlines of its short sides out
    // of view.
    cairo_new_path(cr);
    for (double x = -8; x <= kW + 8; x += 8) {
        cairo_line_to(cr, x, edge(x, top, 11));
    }
    for (double x = kW + 8; x >= -8; x -= 8) {
        cairo_line_to(cr, x, edge(x, low, 9));
    }
    cairo_close_path(cr);
    fill_gradient_outlined(cr, top, hex(0x7FD3F5), low, hex(0x4FB3E8), 4, hex(0x3A7AB0));
    for (double x = 30; x < kW; x += 128) {
        rounded_rect(cr, x, f.py(-1.08), 54, 5, 2.5);
        rounded_rect(cr, x + 60, f.py(-1.2), 36, 5, 2.5);
        fill_plain(cr, palette::white, 0.7);
    }
    scatter(cr, 50, 1101, [&](double x, Rng& r) {
        // The edges sway by 4 px, so the margins of 8 and 6 px keep the centres of the petals on
        // the water.
        petal(cr, x, r.uniform(top + 8, low - 6), 9, r.uniform(0, kPi), kBlossom, kBlossomInk, 1.5);
    });
    // Dandelions and clover along the near bank.
    scatter(cr, 40, 1102, [&](double x, Rng& r) {
        const double y = f.py(r.uniform(-1.4, -2.9));
        flower(cr, x, y, 5, r.below(3) == 0 ? palette::white : hex(0xFFD93D), hex(0xF29A1E),
               hex(0x6A5A3A));
    });
    scatter(cr, 70, 1103, [&](double x, Rng& r) {
        // Each point drops two petals: one on the narrow strip between the far bank and the water,
        // the other, 20 px to the right, on the near bank.
        petal(cr, x, f.py(r.uniform(-0.92, -0.96)), 8, r.uniform(0, kPi), kBlossom, kBlossomInk,
              1.2);
        petal(cr, x + 20, f.py(r.uniform(-1.36, -2.9)), 9, r.uniform(0, kPi), kBlossom, kBlossomInk,
              1.2);
    });
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    // Only the seven grass colours are given here, so the ballast and stones keep the defaults of
    // RailLook.
    const RailLook look{hex(0x7CCE5A), hex(0x68C04C), hex(0x72CC55), hex(0x55B347),
                        hex(0x5DBD4D), hex(0x4BA842), kGrassInk};
    railway(cr, f, look, [&] {
        scatter(cr, 80, 1001, [&](double x, Rng& r) {
            petal(cr, x, f.py(r.uniform(-2.0, -2.5)), 10, r.uniform(0, kPi),
                  r.below(3) == 0 ? palette::white : kBlossom, kBlossomInk, 1.5);
        });
        scatter(cr, 16, 1002, [&](double x, Rng& r) {
            flower(cr, x, f.py(r.uniform(-2.1, -2.45)), 5, hex(0xFFD93D), hex(0xF29A1E),
                   hex(0x6A5A3A));
        });
    });
}

void front_grass(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) {
        return f.py(-3.35 + 0.06 * wave(x, 7, 1.4) + 0.03 * wave(x, 17, 0.2));
    };
    // The tufts go in before the ground so that it hides their roots; flowers and petals follow,
    // as they lie on the grass.
    scatter(cr, 70, 901, [&](double x, Rng& r) {
        grass_tuft(cr, x, top(x) + 10, r.uniform(16, 24), hex(0x62C54E), hex(0x2A5A26));
    });
    ground(cr, f, top, -3.3, hex(0x52B845), hex(0x43A03C), hex(0x2A5A26), 4.5);
    scatter(cr, 26, 902, [&](double x, Rng& r) {
        const double y = top(x) + r.uniform(14, 24);
        flower(cr, x, y, 7, r.below(2) == 0 ? palette::white : hex(0xFFD93D), hex(0xF29A1E),
               hex(0x4A3A2A));
    });
    scatter(cr, 110, 903, [&](double x, Rng& r) {
        const double y = r.uniform(top(x) + 12, f.py(-4.3));
        petal(cr, x, y, 12, r.uniform(0, kPi), r.below(4) == 0 ? palette::white : kBlossom,
              kBlossomInk, 1.8);
    });
}

void road_with_petals(cairo_t* cr, const LayerFrame& f) {
    // The road must come first, or it would cover the petals.
    road(cr, f, RoadLook{hex(0x52B845)});
    scatter(cr, 40, 801, [&](double x, Rng& r) {
        petal(cr, x, f.py(r.uniform(-4.15, -4.4)), 11, r.uniform(0, kPi), kBlossom, kBlossomInk,
              1.5);
    });
    scatter(cr, 14, 802, [&](double x, Rng& r) {
        petal(cr, x, f.py(r.uniform(-4.9, -5.1)), 11, r.uniform(0, kPi), kBlossom, kBlossomInk,
              1.5);
    });
}

}  // namespace

void register_bg1_sprites(Catalogue& catalogue) {
    // A few falling petals show how the overlay sits over the scene.
    std::vector<PreviewItem> petals;
    for (int i = 0; i < 14; ++i) {
        // Since 5 and 14 share no factor, (i * 5) % 14 takes each value from 0 to 13 once, so no
        // two petals have the same height: i = 0, 1, 2, 3 give 4.0, 0.95, -2.1 and 3.39.
        petals.push_back({"sakura_petal", -8.0 + 1.23 * i, 4.0 - 0.61 * ((i * 5) % 14), 20, 1, ""});
    }
    register_set(catalogue, 1, "cherry blossom by the river",
                 {sky, mountains, hills, town, trees_and_gate, river, embankment, front_grass,
                  road_with_petals},
                 petals);
}

}  // namespace assetgen
