// Background set 4: southern islands with a volcano, palm trees and a turquoise lagoon.
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

using namespace scenery;

// Used to space the petals of the hibiscus.
constexpr double kPi = std::numbers::pi;
// One look for the four layers with open water, so the sea has the same colours from the volcano
// to the sandbars. The entries are matched by position.
const SeaLook kLagoon{hex(0x3FD0E0), hex(0x1A9FD0), hex(0x137A9E), palette::white};
const Rgb kSand = hex(0xFFF0C2);
const Rgb kSandDeep = hex(0xFADB94);
const Rgb kSandInk = hex(0xB8904A);
const Rgb kPalmGreen = hex(0x3DBA4E);
const Rgb kLeafInk = hex(0x1F5A2A);

void sky(cairo_t* cr, const LayerFrame& f) {
    sky_fill(cr, f, hex(0x16A8F0), hex(0xC8F7FF), 0.0);
    SunLook hot;
    hot.deep = hex(0xFFA62B);
    sun(cr, 720, f.py(3.5), 78, hot);
    clouds(
        cr, f,
        {{1000, 4.2, 320}, {1500, 3.2, 220}, {1900, 4.4, 200}, {200, 2.4, 200}, {1300, 1.6, 150}},
        palette::white, hex(0x86BEE0), hex(0xDDF0FA));
}

// Builds the land from one height function, paints the brown summit inside it, and lays the sea
// over the foot at the end.
void sea_and_volcano(cairo_t* cr, const LayerFrame& f) {
    // Gives the pixel row of the land at x. The cone would peak at 0.35 + 2.0 = 2.35 but is cut at
    // 2.05, which leaves a flat top about 43 pixels to either side of 1250. Halfway out, at d =
    // 0.5, it is about 1.06 high.
    auto island = [&](double x) {
        const double d = periodic_distance(x, 1250, kW) / 420;
        // The d < 1 test is needed: beyond the cone 1 - d is negative, and std::pow with exponent
        // 1.5 would return NaN.
        const double cone = d < 1 ? 0.35 + 2.0 * std::pow(1 - d, 1.5) : 0.35;
        const std::vector<Peak> small = {{420, 0.75, 160}, {1800, 0.65, 130}};
        // The outer min compares pixel rows, where smaller means higher, so it picks the taller of
        // the volcano and the small peaks. The inner min compares units and does the opposite,
        // capping the height.
        return std::min(f.py(std::min(cone, 2.05)), peak_ridge(f, small, 0.2, x));
    };
    ground(cr, f, island, 2.1, hex(0x6CC46A), hex(0x9ADB88), hex(0x2E7A44));
    // A brown top to the volcano and a small friendly puff of smoke.
    cairo_save(cr);
    // Clips to the land, so the brown shape can be drawn roughly and still follow the slopes.
    ridge_path(cr, kW, f.py(f.band.bottom_y), island);
    cairo_clip(cr);
    cairo_move_to(cr, 1000, 0);
    cairo_line_to(cr, 1500, 0);
    // Runs from right to left along a zigzag lower edge, from x = 1420 to 1080, dropping odd
    // points by 12 pixels. At height 1.55 the cone is about 121 pixels wide on either side, so the
    // 170 used here reaches past both slopes.
    for (int i = 6; i >= -6; --i) {
        cairo_line_to(cr, 1250 + 170 * i / 6.0, f.py(1.55) + ((i % 2 == 0) ? 0 : 12));
    }
    cairo_close_path(cr);
    fill_plain(cr, hex(0xB07A50));
    cairo_restore(cr);
    // The brown was painted over the edge of the land, so the outline is traced again in the ink
    // that ground used. The clip has to be gone by now, or it would cut off the outer half of the
    // line.
    ridge_path(cr, kW, f.py(f.band.bottom_y), island);
    set_colour(cr, hex(0x2E7A44));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const double puffs[][2] = {{1240, 2.1}, {1262, 2.27}, {1290, 2.4}};
    // The puffs grow with height, from 40 to 47 to 54, and each is outlined separately, so a later
    // one overlaps the one below it.
    for (int i = 0; i < 3; ++i) {
        cloud_path(cr, puffs[i][0], f.py(puffs[i][1]), 40 + i * 7.0);
        fill_silhouette(cr, hex(0xF2F2F6), 3, hex(0x9A9AB0));
    }
    for (double x : {400.0, 440.0, 1790.0}) {
        palm(cr, x, f.py(0.55), 40, x > 1000 ? 0.15 : -0.1, kPalmGreen);
    }
    sea(cr, f, 0.3, kLagoon, 4);
}

void islands(cairo_t* cr, const LayerFrame& f) {
    sea(cr, f, 0.05, kLagoon, 5);
    // Each pair is the centre of an island and its size in pixels. The size sets the spread of the
    // sand and the distance between the palms, while the palm heights stay fixed.
    const double spots[][2] = {{180, 150}, {760, 110}, {1500, 170}, {1960, 90}};
    for (const auto& s : spots) {
        wrapped(cr, kW, [&] {
            const double base = f.py(0.12);
            palm(cr, s[0] - s[1] * 0.2, base, 70, -0.15, kPalmGreen);
            palm(cr, s[0] + s[1] * 0.25, base, 58, 0.2, hex(0x55C25A));
            // Painted after the palms so that the sand covers the feet of the trunks. Its top edge
            // is 10 pixels above base in the middle.
            ellipse(cr, s[0], base + 4, s[1] * 0.7, 14);
            fill_outlined(cr, kSand, 3.5, kSandInk);
        });
    }
    crests(cr, f, -0.3, 170, 14, palette::white);
}

void hut(cairo_t* cr, double x, double water, double s) {
    const Rgb ink = hex(0x4A3020);
    for (double dx : {-0.35, 0.0, 0.35}) {
        rounded_rect(cr, x + dx * s - 3, water - s * 0.45, 6, s * 0.5, 2);
        fill_outlined(cr, hex(0x9A6A48), 2, ink);
    }
    rounded_rect(cr, x - s * 0.5, water - s * 0.5, s, s * 0.08, 2);
    fill_outlined(cr, hex(0xC08A5A), 2.5, ink);
    rounded_rect(cr, x - s * 0.36, water - s * 0.9, s * 0.72, s * 0.42, 3);
    fill_outlined(cr, hex(0xF7DDA8), 2.5, ink);
    rounded_rect(cr, x - s * 0.08, water - s * 0.78, s * 0.16, s * 0.3, 2);
    fill_outlined(cr, hex(0x9A6A48), 2, ink);
    cairo_move_to(cr, x - s * 0.55, water - s * 0.84);
    cairo_line_to(cr, x, water - s * 1.25);
    cairo_line_to(cr, x + s * 0.55, water - s * 0.84);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xE0B45A), 2.5, ink);
}

void lagoon(cairo_t* cr, const LayerFrame& f) {
    sea(cr, f, -0.15, kLagoon, 6);
    const double water = f.py(-0.3);
    for (double x : {320.0, 400.0, 1700.0}) {
        wrapped(cr, kW, [&] { hut(cr, x, water, 70); });
    }
    // A plank from 280 to 440 joins the first two huts, whose platforms span 285 to 355 and 365 to
    // 435. Its top is at water - 36, level with platforms that start 35 pixels up at size 70.
    // Moving a hut means moving the plank too.
    wrapped(cr, kW, [&] {
        rounded_rect(cr, 280, water - 36, 160, 6, 3);
        fill_outlined(cr, hex(0xC08A5A), 2.5, hex(0x4A3020));
    });
    const struct {
        double x, s;
        std::uint32_t hull, sail;
    } boats[] = {{900, 54, 0xFF6F61, 0xFFE066}, {1250, 46, 0x2F9FD8, 0xFFFFFF}};
    for (const auto& b : boats) {
        wrapped(cr, kW, [&] { sailboat(cr, b.x, water, b.s, hex(b.hull), hex(b.sail)); });
    }
    crests(cr, f, -0.6, 200, 16, palette::white);
}

void sandbars(cairo_t* cr, const LayerFrame& f) {
    sea(cr, f, -0.36, kLagoon, 8);
    // The second value is a direction, 1 or -1. It multiplies the lean of both palms, so a pair
    // bends the same way.
    const double spots[][2] = {{120, 1.0}, {640, -1.0}, {1120, 1.0}, {1560, -1.0}};
    for (const auto& s : spots) {
        wrapped(cr, kW, [&] {
            const double base = f.py(-0.55);
            palm(cr, s[0], base, 116, 0.2 * s[1], kPalmGreen);
            palm(cr, s[0] + 64, base, 92, 0.12 * s[1], hex(0x55C25A));
            ellipse(cr, s[0] + 30, base + 6, 120, 18);
            fill_outlined(cr, kSand, 4, kSandInk);
        });
    }
    crests(cr, f, -1.05, 160, 20, palette::white);
}

// Five petals, 72 degrees apart, start straight up at -90 degrees. Their centres are about 0.88 of
// r apart while each is 1.24 wide, so they overlap and fill as one flower. The petals reach out to
// 1.37 of r.
void hibiscus(cairo_t* cr, double x, double y, double r, Rgb c) {
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5 - kPi / 2;
        circle(cr, x + r * 0.75 * std::cos(a), y + r * 0.75 * std::sin(a), r * 0.62);
    }
    // The outline is held at 2 pixels for small flowers: r = 9 would give 1.62. The factor takes
    // over above a radius of about 11.
    fill_silhouette(cr, c, std::max(2.0, r * 0.18), hex(0x7A2030));
    circle(cr, x, y, r * 0.25);
    fill_plain(cr, hex(0xFFE066));
}

// Claws and legs are mirrored by the side factor and painted before the body. The legs start
// inside the body ellipse, so it hides their inner ends.
void crab(cairo_t* cr, double x, double base, double s) {
    const Rgb red = hex(0xF2553E);
    const Rgb ink = hex(0x6A2020);
    for (double side : {-1.0, 1.0}) {
        circle(cr, x + side * s * 0.62, base - s * 0.62, s * 0.2);
        fill_outlined(cr, red, 2.5, ink);
        cairo_move_to(cr, x + side * s * 0.3, base - s * 0.2);
        cairo_line_to(cr, x + side * s * 0.62, base);
        set_colour(cr, ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    ellipse(cr, x, base - s * 0.3, s * 0.45, s * 0.28);
    fill_outlined(cr, red, 3, ink);
    friendly_face(cr, x, base - s * 0.3, s * 0.5);
}

void beach(cairo_t* cr, const LayerFrame& f) {
    cairo_rectangle(cr, -10, 0, kW + 20, f.py(-0.9));
    fill_vgradient(cr, 0, hex(0x4FD8E6), f.py(-0.9), hex(0x8CEBEF));
    // Empties the path, so the water rectangle cannot be filled again as part of the foam.
    cairo_new_path(cr);
    auto sand = [&](double x) {
        return f.py(-0.84 + 0.05 * wave(x, 6, 1.2) + 0.02 * wave(x, 15, 0));
    };
    // The white edge is the sand curve raised by 7 pixels; the sand painted next covers the rest
    // of it.
    ridge_path(cr, kW, f.py(f.band.bottom_y), [&](double x) { return sand(x) - 7; });
    fill_plain(cr, palette::white);
    ground(cr, f, sand, -0.84, kSand, kSandDeep, kSandInk);
    scatter(cr, 16, 4101, [&](double x, Rng& r) {
        hibiscus(cr, x, f.py(r.uniform(-1.0, -1.3)), 9,
                 r.below(2) == 0 ? hex(0xFF4D6D) : hex(0xFF9A3C));
    });
    scatter(cr, 5, 4102, [&](double x, Rng& r) { crab(cr, x, f.py(-1.28), r.uniform(30, 36)); });
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    RailLook look{kSand, kSandDeep, hex(0x62CC55), hex(0x48B84A), kSand, kSandDeep, kSandInk};
    railway(cr, f, look, [&] {
        scatter(cr, 24, 4001, [&](double x, Rng& r) {
            hibiscus(cr, x, f.py(r.uniform(-2.05, -2.45)), 8,
                     r.below(2) == 0 ? hex(0xFF4D6D) : hex(0xFFD23F));
        });
    });
}

// Draws an upright leaf with its foot at the origin and tip at -h, about 0.23 of h wide to either
// side, then turns it by a about the foot. The fill comes after the restore, since the path keeps
// its turned shape.
void big_leaf(cairo_t* cr, double x, double base, double h, double a, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -h * 0.35, -h * 0.3, -h * 0.25, -h * 0.8, 0, -h);
    cairo_curve_to(cr, h * 0.25, -h * 0.8, h * 0.35, -h * 0.3, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_outlined(cr, c, 3.5, kLeafInk);
}

void jungle_edge(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) {
        return f.py(-3.3 + 0.06 * wave(x, 8, 0.1) + 0.03 * wave(x, 21, 2));
    };
    // Leaves stand in groups of three, the outer two leaning 0.45 radians to either side. The
    // middle one is painted last, taller and lighter, so it stands in front. They root 10 pixels
    // below the crest, and the sand painted afterwards hides their feet.
    scatter(cr, 40, 4901, [&](double x, Rng& r) {
        const double h = r.uniform(20, 25);
        const Rgb c = r.below(2) == 0 ? hex(0x34B04A) : hex(0x57C84E);
        big_leaf(cr, x - 6, top(x) + 10, h, -0.45, c);
        big_leaf(cr, x + 6, top(x) + 10, h * 0.9, 0.45, c);
        big_leaf(cr, x, top(x) + 10, h * 1.05, 0.0, lighter(c, 0.15));
    });
    ground(cr, f, top, -3.3, kSand, kSandDeep, kSandInk, 4.5);
    scatter(cr, 22, 4902, [&](double x, Rng& r) {
        hibiscus(cr, x, r.uniform(top(x) + 16, f.py(-4.2)), 10,
                 r.below(2) == 0 ? hex(0xFF4D6D) : hex(0xFF9A3C));
    });
}

void island_road(cairo_t* cr, const LayerFrame& f) {
    RoadLook look{kSand};
    road(cr, f, look);
}

}  // namespace

// Layers are matched by place: sky first, embankment seventh, road last, as in the other sets. The
// dolphin is a preview item and is not painted into a layer.
void register_bg4_sprites(Catalogue& catalogue) {
    PreviewItem dolphin{"iruka", -2, 0.4, 42, 1, ""};
    register_set(catalogue, 4, "southern islands",
                 {sky, sea_and_volcano, islands, lagoon, sandbars, beach, embankment, jungle_edge,
                  island_road},
                 {dolphin});
}

}  // namespace assetgen
