// Background set 7: a lake by the airport in the glow of the evening, planes waiting to fly.
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

using namespace scenery;

constexpr double kPi = std::numbers::pi;
const Rgb kInk = hex(0x3A2A50);
// Shared by the terminal windows, the house windows and the approach lights, so a change here
// recolours them together.
const Rgb kLit = hex(0xFFD86A);
const Rgb kDuskGrass = hex(0x6FA85A);
const Rgb kDuskGrassDeep = hex(0x5A9450);
const Rgb kGrassInk = hex(0x2E4A3A);

void sky(cairo_t* cr, const LayerFrame& f) {
    cairo_rectangle(cr, 0, 0, kW, f.py(f.band.bottom_y));
    // The gradient ends at -0.5 units while the rectangle goes on to the bottom of the band. Cairo
    // extends a linear gradient with its end colour by default, so whatever lies lower stays
    // amber.
    cairo_pattern_t* glow = cairo_pattern_create_linear(0, 0, 0, f.py(-0.5));
    cairo_pattern_add_color_stop_rgb(glow, 0.0, 0.36, 0.30, 0.72);
    cairo_pattern_add_color_stop_rgb(glow, 0.45, 0.95, 0.52, 0.66);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, 1.0, 0.78, 0.46);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is set as the source, so this
    // gives up just the one obtained at creation. Without it the pattern would leak.
    cairo_pattern_destroy(glow);
    // Stars are kept to the upper sky, from 3.4 to 5.2 units, and drawn before the sun and clouds
    // so that those can cover them.
    scatter(cr, 30, 7701, [&](double x, Rng& r) {
        const double y = f.py(r.uniform(3.4, 5.2));
        star_path(cr, x, y, r.uniform(5, 9), 3, 5);
        fill_plain(cr, hex(0xFFF4C0), 0.9);
    });
    // Starts from the default look, which set 6 uses unchanged, and replaces four of its colours.
    // Fields not named here keep their defaults.
    SunLook evening;
    evening.light = hex(0xFFD070);
    evening.deep = hex(0xFF7A3A);
    evening.ink = hex(0xC0502A);
    evening.rays = hex(0xFFB050);
    sun(cr, 1060, f.py(1.4), 84, evening);
    clouds(cr, f, {{400, 2.6, 240}, {800, 3.6, 180}, {1700, 2.9, 230}, {2000, 4.0, 160}},
           hex(0xFFC2C8), hex(0xB0608A), hex(0xF6A0B0));
}

void mountains(cairo_t* cr, const LayerFrame& f) {
    const std::vector<Peak> peaks = {{150, 1.9, 300},  {520, 2.4, 320},  {900, 1.8, 260},
                                     {1250, 2.2, 300}, {1650, 2.5, 320}, {1980, 1.7, 220}};
    ground(
        cr, f, [&](double x) { return peak_ridge(f, peaks, 0.3, x); }, 2.5, hex(0x8A6AB8),
        hex(0xC890B8), hex(0x5A3A80));
}

void lake(cairo_t* cr, const LayerFrame& f) {
    const SeaLook water{hex(0xF7A8A0), hex(0x8A7AD0), hex(0x5A4A90), hex(0xFFE0B0)};
    auto shore = [&](double x) {
        return f.py(0.25 + 0.06 * wave(x, 9, 0.4) + 0.04 * wave(x, 23, 1));
    };
    ground(cr, f, shore, 0.3, hex(0x6A5A9A), hex(0x7A6AA8), kInk);
    // Bushes are centred 6 px below the shore line, so with radii of 9 to 16 they rise 3 to 10 px
    // above it. The sea is painted afterwards, from a lower level, and covers what reaches down
    // into the water.
    scatter(cr, 70, 7401, [&](double x, Rng& r) {
        circle(cr, x, shore(x) + 6, r.uniform(9, 16));
        fill_outlined(cr, r.below(2) == 0 ? hex(0x5A6A9A) : hex(0x6A5A9A), 3, kInk);
    });
    sea(cr, f, 0.12, water, 3);
    // The low sun's glitter on the water.
    for (int i = 0; i < 7; ++i) {
        // Bars shrink from 90 px to 36 px as they come nearer, 9 px at a time. Half the width is
        // taken off first, so their centres alternate between 1240 and 1260 whatever the width.
        const double w = 90 - i * 9.0;
        rounded_rect(cr, 1250 - w / 2 + ((i % 2 == 0) ? -10 : 10), f.py(0.0 - i * 0.15), w, 6, 3);
        fill_plain(cr, hex(0xFFE2A0), 0.85);
    }
    // Two dashes share one path and one fill. Together they span 154 px of the 256 px step, which
    // leaves a clear gap before the next pair.
    for (double x = 60; x < kW; x += 256) {
        rounded_rect(cr, x, f.py(-0.35), 60, 5, 2.5);
        rounded_rect(cr, x + 110, f.py(-0.7), 44, 5, 2.5);
        fill_plain(cr, palette::white, 0.5);
    }
}

void parked_plane(cairo_t* cr, double x, double base, double s, Rgb tail) {
    // s is the length of the body and the nose points right. The fin goes first because its root,
    // about 0.2 s up, has to disappear behind the body, which covers 0.12 s to 0.28 s.
    cairo_move_to(cr, x - s * 0.46, base - s * 0.2);
    cairo_line_to(cr, x - s * 0.52, base - s * 0.5);
    cairo_line_to(cr, x - s * 0.4, base - s * 0.5);
    cairo_line_to(cr, x - s * 0.26, base - s * 0.22);
    cairo_close_path(cr);
    fill_outlined(cr, tail, 2.5, kInk);
    rounded_rect(cr, x - s * 0.5, base - s * 0.28, s, s * 0.16, s * 0.08);
    fill_outlined(cr, palette::white, 2.5, kInk);
    for (int i = 0; i < 5; ++i) {
        circle(cr, x - s * 0.25 + i * s * 0.1, base - s * 0.21, s * 0.025);
        fill_plain(cr, hex(0x6A8AC0));
    }
    circle(cr, x + s * 0.36, base - s * 0.22, s * 0.03);
    fill_plain(cr, kInk);
    // The wheels end 0.03 s above base, which is 4.5 px for s = 150. airport() passes a base 4 px
    // lower to make up for this, so the wheels stand almost exactly on its ground line.
    for (double dx : {-0.2, 0.3}) {
        circle(cr, x + dx * s, base - s * 0.08, s * 0.05);
        fill_outlined(cr, hex(0x3A3A4A), 2, kInk);
    }
}

void control_tower(cairo_t* cr, double x, double base) {
    // Sizes here are fixed pixels, about 171 from base to the top of the lamp. A caller that wants
    // another size has to scale the context, as airport() does.
    rounded_rect(cr, x - 9, base - 120, 18, 124, 4);
    fill_outlined(cr, hex(0xF2E6F0), 3, kInk);
    cairo_move_to(cr, x - 30, base - 124);
    cairo_line_to(cr, x + 30, base - 124);
    cairo_line_to(cr, x + 22, base - 150);
    cairo_line_to(cr, x - 22, base - 150);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x8FD0F5), 3, kInk);
    rounded_rect(cr, x - 26, base - 158, 52, 10, 4);
    fill_outlined(cr, hex(0xE8553A), 3, kInk);
    circle(cr, x, base - 166, 5);
    fill_outlined(cr, hex(0xFF4D4D), 2, kInk);
}

void airport(cairo_t* cr, const LayerFrame& f) {
    const double base = f.py(-0.45);
    // Left edge and width of the two terminal buildings. The plane positions further down are
    // chosen to fit the gaps around them.
    const double spans[][2] = {{80, 520}, {1100, 420}};
    for (const auto& s : spans) {
        wrapped(cr, kW, [&] {
            rounded_rect(cr, s[0], base - 46, s[1], 52, 8);
            fill_outlined(cr, hex(0xF2E6F0), 3, kInk);
            rounded_rect(cr, s[0] + 10, base - 38, s[1] - 20, 18, 6);
            fill_outlined(cr, kLit, 2.5, kInk);
            // Window bars stand every 40 px and stop short of the right end. The first building
            // gets 12, from 120 to 560; the second gets 9, from 1140 to 1460, since 1500 fails the
            // test.
            for (double x = s[0] + 40; x < s[0] + s[1] - 20; x += 40) {
                cairo_move_to(cr, x, base - 38);
                cairo_line_to(cr, x, base - 20);
            }
            set_colour(cr, kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, s[0] + s[1] / 2, base - 46, 60, kPi, 2 * kPi);
            cairo_close_path(cr);
            fill_outlined(cr, hex(0xC8D4F0), 3, kInk);
        });
    }
    wrapped(cr, kW, [&] {
        cairo_save(cr);
        // Moving before scaling keeps 850 in unscaled pixels, with the tower's foot at the origin.
        // The scale also thins the outlines, from 3 to 2.1. Save and restore sit inside the lambda
        // so that another run of it would start from the same transform.
        cairo_translate(cr, 850, base);
        cairo_scale(cr, 0.7, 0.7);
        control_tower(cr, 0, 0);
        cairo_restore(cr);
    });
    wrapped(cr, kW, [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 1700, base, 110, kPi, 2 * kPi);
        cairo_close_path(cr);
        fill_outlined(cr, hex(0xB8B0D8), 3, kInk);
        // The door's upper corners are about 85 px from the centre of the arc, well within its
        // radius of 110, so the door stays inside the hangar's outline.
        rounded_rect(cr, 1640, base - 60, 120, 64, 4);
        fill_outlined(cr, hex(0x6A5A8A), 3, kInk);
    });
    const struct {
        double x, s;
        std::uint32_t tail;
    } planes[] = {{690, 150, 0x3C7BE0}, {1010, 130, 0xE8433A}, {1910, 150, 0x34A853}};
    // Including their fins, the planes cover 612 to 765, 942 to 1075 and 1832 to 1985. The
    // buildings end or begin at 600, 1100 and 1810 beside them, so moving either can make them
    // overlap.
    for (const auto& p : planes) {
        wrapped(cr, kW, [&] { parked_plane(cr, p.x, base + 4, p.s, hex(p.tail)); });
    }
    // The apron is level, so the lambda ignores its argument. It starts slightly above base and is
    // drawn after buildings and planes to hide their lower edges.
    ground(
        cr, f, [&](double) { return f.py(-0.4); }, -0.4, hex(0x8A86A8), hex(0x7A7698), kInk);
    for (double x = 20; x < kW; x += 64) {
        rounded_rect(cr, x, f.py(-0.62), 32, 5, 2.5);
        fill_plain(cr, palette::white, 0.8);
    }
}

void windsock(cairo_t* cr, double x, double base) {
    rounded_rect(cr, x - 3, base - 90, 6, 94, 3);
    fill_outlined(cr, hex(0xE8E8F0), 2.5, kInk);
    for (int i = 0; i < 4; ++i) {
        // Four bands of 14 px, alternately orange and white, start at the pole's right edge. The
        // top edge falls and the bottom edge rises with i, narrowing the sock from 14 px at its
        // mouth to 3 px at the tip.
        cairo_move_to(cr, x + 3 + i * 14.0, base - 88 + i * 1.5);
        cairo_line_to(cr, x + 17 + i * 14.0, base - 86 + i * 2.0);
        cairo_line_to(cr, x + 17 + i * 14.0, base - 74 - i * 1.0);
        cairo_line_to(cr, x + 3 + i * 14.0, base - 74 - i * 0.5);
        cairo_close_path(cr);
        fill_outlined(cr, i % 2 == 0 ? hex(0xFF7A2A) : palette::white, 2.5, kInk);
    }
}

void trees_and_houses(cairo_t* cr, const LayerFrame& f) {
    const double k = f.px_per_unit();
    Rng rng(7202);
    const Rgb leaves[] = {hex(0x4A9A6A), hex(0x5AA86A), hex(0x3A8A66)};
    double x = 30;
    bool sock_done = false;
    while (x < kW - 50) {
        const double base = f.py(-0.8) + rng.uniform(0, 8);
        // Places a single windsock at the first step past x = 600. The flag is what lets the loop
        // go on to trees and houses afterwards, and the 110 px keep the next one clear of the
        // sock.
        if (!sock_done && x > 600) {
            wrapped(cr, kW, [&] { windsock(cr, x + 20, base); });
            sock_done = true;
            x += 110;
            continue;
        }
        // One pick in four is a house. Houses are at least 110 px wide and may start just short of
        // kW - 50, so the last one can cross the edge and is drawn through wrapped().
        if (rng.below(4) == 0) {
            HouseLook look{hex(0xFFE3C8), hex(0x8A5BB9)};
            look.glass = kLit;
            look.line = 4.5;
            const double w = rng.uniform(110, 140);
            const double h = rng.uniform(76, 92);
            wrapped(cr, kW, [&] { house(cr, x, base, w, h, look); });
            x += w + rng.uniform(30, 60);
        } else {
            const double h = rng.uniform(1.2, 2.0) * k;
            const Rgb c = leaves[rng.below(3)];
            wrapped(cr, kW, [&] { round_tree(cr, x, base, h, c, hex(0x7A5040), kGrassInk); });
            x += h * 0.55 + rng.uniform(10, 70);
        }
    }
    ground(
        cr, f, [&](double px) { return f.py(-0.85 + 0.05 * wave(px, 5, 0.2)); }, -0.8, kDuskGrass,
        kDuskGrassDeep, kGrassInk);
}

// A swan pedal boat, as found on park lakes, with a friendly eye.
void swan_boat(cairo_t* cr, double x, double water, double s) {
    // One closed outline facing right: from the stern along the hull to the bow, up the front of
    // the neck, over the head, down its back and along to the stern. The curves do not reach their
    // control points, so the head tops out near 1.06 s, not 1.1 s.
    cairo_move_to(cr, x - s * 0.6, water - s * 0.35);
    cairo_curve_to(cr, x - s * 0.5, water + s * 0.05, x + s * 0.4, water + s * 0.05, x + s * 0.5,
                   water - s * 0.3);
    cairo_line_to(cr, x + s * 0.3, water - s * 0.35);
    cairo_curve_to(cr, x + s * 0.3, water - s * 0.6, x + s * 0.45, water - s * 0.8, x + s * 0.42,
                   water - s * 0.95);
    cairo_curve_to(cr, x + s * 0.4, water - s * 1.1, x + s * 0.2, water - s * 1.1, x + s * 0.2,
                   water - s * 0.95);
    cairo_curve_to(cr, x + s * 0.2, water - s * 0.8, x + s * 0.12, water - s * 0.6, x + s * 0.1,
                   water - s * 0.4);
    cairo_curve_to(cr, x - s * 0.1, water - s * 0.5, x - s * 0.4, water - s * 0.6, x - s * 0.6,
                   water - s * 0.35);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, water - s * 1.1, palette::white, water, hex(0xE6DCF0), 3, kInk);
    cairo_move_to(cr, x + s * 0.4, water - s * 1.02);
    cairo_line_to(cr, x + s * 0.6, water - s * 0.97);
    cairo_line_to(cr, x + s * 0.41, water - s * 0.9);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xFF9A2A), 2, kInk);
    circle(cr, x + s * 0.32, water - s * 0.98, s * 0.045);
    fill_plain(cr, kInk);
    rounded_rect(cr, x - s * 0.3, water - s * 0.5, s * 0.36, s * 0.16, s * 0.06);
    fill_outlined(cr, hex(0xFF8FC7), 2, kInk);
}

void lakeshore(cairo_t* cr, const LayerFrame& f) {
    ground(
        cr, f, [&](double x) { return f.py(-0.86 + 0.03 * wave(x, 3, 1.4)); }, -0.86, hex(0x7CB460),
        hex(0x68A856), kGrassInk);
    // The same four colours as in lake(), written out twice. Change both so that the near and far
    // water still match.
    const SeaLook water{hex(0xF7A8A0), hex(0x8A7AD0), hex(0x5A4A90), hex(0xFFE0B0)};
    sea(cr, f, -0.98, water, 7);
    for (double x = 40; x < kW; x += 256) {
        rounded_rect(cr, x, f.py(-1.16), 50, 5, 2.5);
        rounded_rect(cr, x + 130, f.py(-1.3), 34, 5, 2.5);
        fill_plain(cr, hex(0xFFE2A0), 0.8);
    }
    // The runway's approach lights stand on posts out in the water.
    for (double x = 96; x < kW; x += 128) {
        // f.py() grows as the units go down, so subtracting the upper level from the lower one
        // gives a positive height. The lamps are drawn after the post and cover its top.
        rounded_rect(cr, x - 3, f.py(-0.9), 6, f.py(-1.15) - f.py(-0.9), 3);
        fill_outlined(cr, hex(0xD8D0E8), 2.5, kInk);
        for (double dx : {-12.0, 0.0, 12.0}) {
            circle(cr, x + dx, f.py(-0.88), 5);
            fill_outlined(cr, dx == 0 ? hex(0xFF5A4A) : kLit, 2, kInk);
        }
    }
    // Position and size of the boats. The first two form a pair: one beak ends near 320 and the
    // other stern begins at 332, leaving about 12 px between them.
    const double boats[][2] = {{300, 34}, {350, 30}, {1150, 34}, {1700, 32}};
    for (const auto& b : boats) {
        wrapped(cr, kW, [&] { swan_boat(cr, b[0], f.py(-1.25), b[1]); });
    }
    scatter(cr, 18, 7102, [&](double x, Rng& r) {
        for (int i = 0; i < 3; ++i) {
            const double h = r.uniform(10, 16);
            // Reeds are rooted at -1.02 units, just below the water's edge at -0.98. The extra 1.5
            // px for the brown head centres it on the 3 px stalk.
            rounded_rect(cr, x + i * 7.0, f.py(-1.02) - h, 3, h, 1.5);
            fill_plain(cr, hex(0x4A7A4A));
            ellipse(cr, x + i * 7.0 + 1.5, f.py(-1.02) - h, 3.5, 8);
            fill_plain(cr, hex(0x8A5A3A));
        }
    });
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    RailLook look{hex(0x78B25C), hex(0x68A452), hex(0x6CAA56), hex(0x5A9A4C),
                  hex(0x62A452), hex(0x508E48), kGrassInk};
    railway(cr, f, look, [&] {
        scatter(cr, 24, 7001, [&](double x, Rng& r) {
            circle(cr, x, f.py(r.uniform(-2.05, -2.5)), 4);
            fill_plain(cr, hex(0xFFF0A0), 0.9);
        });
    });
}

void front_grass(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) {
        return f.py(-3.35 + 0.06 * wave(x, 7, 0.9) + 0.03 * wave(x, 17, 2));
    };
    scatter(cr, 60, 7901, [&](double x, Rng& r) {
        grass_tuft(cr, x, top(x) + 10, r.uniform(16, 24), hex(0x6AAE56), kGrassInk);
    });
    ground(cr, f, top, -3.3, hex(0x5A9E4E), hex(0x4A8A46), kGrassInk, 4.5);
    // Fireflies coming out at dusk.
    scatter(cr, 30, 7902, [&](double x, Rng& r) {
        // The height is drawn once because the faint halo and the bright core must share a centre.
        // Starting 10 px down keeps the 8 px halo below the grass line.
        const double y = r.uniform(top(x) + 10, f.py(-4.25));
        circle(cr, x, y, 8);
        fill_plain(cr, hex(0xFFF6A0), 0.35);
        circle(cr, x, y, 3.5);
        fill_plain(cr, hex(0xFFF6A0));
    });
}

void evening_road(cairo_t* cr, const LayerFrame& f) {
    // This is the same green as the first fill colour of the ground in front_grass(), so the two
    // should change together. The asphalt colours replace the defaults that set 6 keeps.
    RoadLook look{hex(0x5A9E4E)};
    look.asphalt_top = hex(0x55506A);
    look.asphalt_bottom = hex(0x48445C);
    road(cr, f, look);
}

}  // namespace

void register_bg7_sprites(Catalogue& catalogue) {
    // The preview list is an optional last argument; set 6 registers without one.
    PreviewItem plane{"jet", -3, 3.1, 62, 1, ""};
    register_set(catalogue, 7, "lake by the airport at dusk",
                 {sky, mountains, lake, airport, trees_and_houses, lakeshore, embankment,
                  front_grass, evening_road},
                 {plane});
}

}  // namespace assetgen
