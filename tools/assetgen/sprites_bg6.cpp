// Background set 6: an autumn valley of red and orange maples, golden rice and scarecrows.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

using namespace scenery;

constexpr double kPi = std::numbers::pi;
// The painters below pick a colour with below(4), so the length of this array is written into
// those calls. Change both together if a colour is added or dropped.
const Rgb kAutumn[] = {hex(0xE8442E), hex(0xF27A2A), hex(0xF7B52C), hex(0xD9352E)};
const Rgb kTreeInk = hex(0x6A2A1E);
const Rgb kGrassInk = hex(0x5A6A2A);

void sky(cairo_t* cr, const LayerFrame& f) {
    sky_fill(cr, f, hex(0x5AAAE8), hex(0xFFE6C2), -0.2);
    sun(cr, 620, f.py(3.4), 66, SunLook{});
    clouds(cr, f, {{800, 4.0, 240}, {1300, 3.0, 180}, {1800, 4.3, 220}, {1050, 1.7, 150}},
           palette::white, hex(0xC8A890), hex(0xFBEBDC));
    // Red dragonflies, a sign of autumn here.
    for (double x : {1000.0, 1420.0, 860.0}) {
        // cos takes x in radians and serves as a cheap fixed scatter: the three x values give
        // heights of about 2.31, 2.40 and 2.34 units, the same on each run.
        const double y = f.py(2.2 + 0.2 * std::cos(x));
        ellipse(cr, x - 12, y - 4, 10, 4);
        ellipse(cr, x + 12, y - 4, 10, 4);
        fill_outlined(cr, palette::white, 2, hex(0x8A5A5A));
        rounded_rect(cr, x - 18, y - 2, 36, 5, 2.5);
        fill_outlined(cr, hex(0xE8442E), 2, hex(0x6A2A1E));
    }
}

void mountains(cairo_t* cr, const LayerFrame& f) {
    const std::vector<Peak> back = {{200, 2.4, 300},  {560, 2.8, 320},  {940, 2.3, 260},
                                    {1300, 2.7, 320}, {1700, 2.5, 300}, {2000, 2.1, 220}};
    const std::vector<Peak> front = {
        {350, 1.5, 260}, {780, 1.8, 300}, {1120, 1.4, 220}, {1480, 1.75, 280}, {1850, 1.4, 240}};
    ground(
        cr, f, [&](double x) { return peak_ridge(f, back, 0.5, x); }, 2.8, hex(0xC99AC8),
        hex(0xEBC8D8), hex(0x8A5A90));
    // The ridge has a name because the tree blobs below need the same curve that shapes the
    // ground. A blob sits 12 to 40 px under it with a radius of 8 to 14, so the highest can peep 2
    // px over the crest.
    auto front_ridge = [&](double x) { return peak_ridge(f, front, 0.1, x); };
    ground(cr, f, front_ridge, 1.8, hex(0xF08A4A), hex(0xF7C28A), hex(0xA04A2A));
    scatter(cr, 40, 6501, [&](double x, Rng& r) {
        circle(cr, x, front_ridge(x) + r.uniform(12, 40), r.uniform(8, 14));
        fill_plain(cr, kAutumn[r.below(4)], 0.8);
    });
}

void hills(cairo_t* cr, const LayerFrame& f) {
    auto back = [&](double x) {
        return f.py(0.75 + 0.3 * wave(x, 3, 2.5) + 0.15 * wave(x, 7, 0.6) + 0.05 * wave(x, 13, 0));
    };
    auto front = [&](double x) {
        return f.py(0.2 + 0.26 * wave(x, 2, 0.3) + 0.12 * wave(x, 5, 1));
    };
    ground(cr, f, back, 1.2, hex(0xE8B060), hex(0xF0C888), hex(0x9A6A30));
    scatter(cr, 40, 6401, [&](double x, Rng& r) {
        const double rr = r.uniform(10, 16);
        // The centre lies 0.6 of the radius below the ridge, which leaves 0.4 of it above: 4 px
        // for the smallest tree and 6.4 px for the largest.
        circle(cr, x, back(x) + rr * 0.6, rr);
        fill_outlined(cr, kAutumn[r.below(4)], 3, kTreeInk);
    });
    ground(cr, f, front, 0.5, hex(0xD9A24A), hex(0xE8BC6A), hex(0x8A5A2A));
    scatter(cr, 26, 6402, [&](double x, Rng& r) {
        const double rr = r.uniform(13, 20);
        // The three circles overlap and go into one path, so the clump is painted as a single
        // shape. The middle one rises half its radius above the ridge, 10 px when rr is 20, while
        // the side ones top out just below the line.
        circle(cr, x - rr * 0.6, front(x) + rr, rr * 0.8);
        circle(cr, x + rr * 0.6, front(x) + rr, rr * 0.8);
        circle(cr, x, front(x) + rr * 0.5, rr);
        fill_silhouette(cr, kAutumn[r.below(4)], 3, kTreeInk);
    });
}

// A farmhouse with a tall thatched roof.
void farmhouse(cairo_t* cr, double x, double base, double w, double h) {
    const Rgb ink = hex(0x4A3020);
    // x is the left edge of the wall and base the ground line. The wall runs 6 px below base and
    // the door 4 px, so their lower ends sink into the ground strip that village() paints
    // afterwards.
    rounded_rect(cr, x, base - h, w, h + 6, 3);
    fill_outlined(cr, hex(0xFFF0D6), 2.5, ink);
    rounded_rect(cr, x + w * 0.12, base - h * 0.7, w * 0.3, h * 0.4, 2);
    fill_outlined(cr, hex(0xFFE08A), 2, ink);
    rounded_rect(cr, x + w * 0.58, base - h * 0.62, w * 0.26, h * 0.62 + 4, 2);
    fill_outlined(cr, hex(0x8E5A3C), 2, ink);
    // The eaves overhang the wall by 0.14 w on both sides and the peak stands 0.62 w above it.
    // With w = 50 that is 7 px of overhang and a peak 31 px up, which the ridge cap below covers
    // by spanning 28 to 33 px.
    cairo_move_to(cr, x - w * 0.14, base - h + 2);
    cairo_curve_to(cr, x + w * 0.1, base - h - w * 0.3, x + w * 0.3, base - h - w * 0.6,
                   x + w * 0.5, base - h - w * 0.62);
    cairo_curve_to(cr, x + w * 0.7, base - h - w * 0.6, x + w * 0.9, base - h - w * 0.3,
                   x + w * 1.14, base - h + 2);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xC8A060), 2.5, ink);
    rounded_rect(cr, x + w * 0.3, base - h - w * 0.66, w * 0.4, w * 0.1, 3);
    fill_outlined(cr, hex(0x6A5040), 2, ink);
}

void village(cairo_t* cr, const LayerFrame& f) {
    const double base = f.py(-0.45);
    // The fixed seed makes the row repeatable, but trees and houses share one stream of numbers.
    // An extra draw in either branch shifts what follows it.
    Rng rng(6303);
    double x = 20;
    while (x < kW - 60) {
        if (rng.below(2) == 0) {
            const double r = rng.uniform(14, 20);
            const Rgb c = kAutumn[rng.below(4)];
            const double at = x + r;
            // The random values are drawn before this lambda, so however often wrapped() runs it,
            // the same tree comes out and the sequence is not disturbed.
            wrapped(cr, kW, [&] {
                rounded_rect(cr, at - 3, base - r * 1.3, 6, r * 1.3 + 4, 2);
                fill_outlined(cr, hex(0x8E5A3C), 2, kTreeInk);
                circle(cr, at, base - r * 1.7, r);
                fill_outlined(cr, c, 3, kTreeInk);
            });
            x += r * 2 + rng.uniform(4, 14);
        } else {
            const double w = rng.uniform(44, 58);
            const double h = rng.uniform(24, 32);
            const double at = x;
            // A house may start just short of kW - 60, and with w = 58 its right eave lies 66 px
            // from x, about 6 px past the edge. That is why it goes through wrapped().
            wrapped(cr, kW, [&] { farmhouse(cr, at, base, w, h); });
            x += w + rng.uniform(16, 30);
        }
    }
    // This comes last to hide the feet of trees and houses: its top is centred on -0.38 units, a
    // little higher than their base at -0.45.
    ground(
        cr, f, [&](double px) { return f.py(-0.38 + 0.05 * wave(px, 6, 0.8)); }, -0.3,
        hex(0xC8C060), hex(0xBDB458), kGrassInk);
}

// A five-lobed maple leaf: long upper lobes, short lower ones and a little stem.
void maple_leaf(cairo_t* cr, double x, double y, double r, double a, Rgb c) {
    // Lengths relative to r, clockwise from the top lobe: top, upper right, lower right, lower
    // left, upper left.
    constexpr double kLobes[] = {1.0, 0.95, 0.62, 0.62, 0.95};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, r * 0.2);
    cairo_line_to(cr, 0, r * 0.95);
    // Cairo keeps the path when the state is restored, so the stem stays turned and moved although
    // the transform is gone. The stem is stroked before the blade, which then covers its upper
    // end.
    cairo_restore(cr);
    set_colour(cr, kTreeInk);
    cairo_set_line_width(cr, std::max(1.5, r * 0.16));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 5; ++i) {
        // Lobes are 72 degrees apart and start straight up, since y grows downwards. Each gives
        // two shoulders, a point 1.15 times as long and a notch halfway to the next lobe. For r =
        // 10 and i = 1 the shoulders lie at 9.5, the point at 10.9 and the notch at 4.5.
        const double tip = -kPi / 2 + 2 * kPi * i / 5;
        const double notch = tip + kPi / 5;
        const double len = r * kLobes[i];
        cairo_line_to(cr, len * std::cos(tip - 0.3), len * std::sin(tip - 0.3));
        cairo_line_to(cr, len * 1.15 * std::cos(tip), len * 1.15 * std::sin(tip));
        cairo_line_to(cr, len * std::cos(tip + 0.3), len * std::sin(tip + 0.3));
        cairo_line_to(cr, r * 0.45 * std::cos(notch), r * 0.45 * std::sin(notch));
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_outlined(cr, c, std::max(1.5, r * 0.16), kTreeInk);
}

void maples(cairo_t* cr, const LayerFrame& f) {
    const double k = f.px_per_unit();
    Rng rng(6202);
    double x = 30;
    while (x < kW - 40) {
        const double base = f.py(-0.8) + rng.uniform(0, 10);
        const double h = rng.uniform(1.3, 2.2) * k;
        const Rgb leaves = kAutumn[rng.below(4)];
        wrapped(cr, kW, [&] { round_tree(cr, x, base, h, leaves, hex(0x7A4A30), kTreeInk); });
        // The step grows with the tree's height, so tall trees get more room before the random gap
        // is added.
        x += h * 0.55 + rng.uniform(10, 70);
    }
    ground(
        cr, f, [&](double px) { return f.py(-0.85 + 0.06 * wave(px, 5, 2.2)); }, -0.8,
        hex(0xB8C858), hex(0xA8BC50), kGrassInk);
    scatter(cr, 50, 6203, [&](double px, Rng& r) {
        // A turn between 0 and pi swings the stem from straight down, through left, to straight
        // up.
        maple_leaf(cr, px, f.py(r.uniform(-0.95, -1.9)), 7, r.uniform(0, kPi), kAutumn[r.below(4)]);
    });
}

void scarecrow(cairo_t* cr, double x, double base, double h) {
    const Rgb ink = hex(0x4A3020);
    rounded_rect(cr, x - 3, base - h * 0.8, 6, h * 0.8 + 4, 2);
    fill_outlined(cr, hex(0x9A6A48), 2.5, ink);
    rounded_rect(cr, x - h * 0.4, base - h * 0.66, h * 0.8, 6, 3);
    fill_outlined(cr, hex(0x9A6A48), 2.5, ink);
    // The shirt is painted over the crossbar and hides its middle. At h = 40 the bar reaches 16 px
    // to either side and the shirt about 9, leaving some 7 px of arm. Head, face and hat follow in
    // that order, so the hat sits over the head.
    cairo_move_to(cr, x - h * 0.22, base - h * 0.7);
    cairo_line_to(cr, x + h * 0.22, base - h * 0.7);
    cairo_line_to(cr, x + h * 0.18, base - h * 0.36);
    cairo_line_to(cr, x - h * 0.18, base - h * 0.36);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x4D7FD8), 2.5, ink);
    circle(cr, x, base - h * 0.82, h * 0.15);
    fill_outlined(cr, hex(0xFFF0D6), 2.5, ink);
    friendly_face(cr, x, base - h * 0.8, h * 0.22);
    ellipse(cr, x, base - h * 0.95, h * 0.3, h * 0.06);
    fill_outlined(cr, hex(0xE8C060), 2.5, ink);
    ellipse(cr, x, base - h * 1.0, h * 0.14, h * 0.08);
    fill_outlined(cr, hex(0xE8C060), 2.5, ink);
}

void rice_fields(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) { return f.py(-0.95 + 0.03 * wave(x, 3, 0.2)); };
    ground(cr, f, top, -0.95, hex(0xF7D35A), hex(0xE8B840), hex(0x9A7A2A));
    // The clip keeps the stalks inside the field, using the same top curve as the ground. Cairo
    // can only narrow a clip, so the matching restore is what lifts it before the scarecrows are
    // drawn.
    cairo_save(cr);
    ridge_path(cr, kW, f.py(f.band.bottom_y), top);
    cairo_clip(cr);
    for (int row = 0; row < 6; ++row) {
        const double y = f.py(-1.05 - row * 0.12);
        // Odd rows start at 24 instead of 8, half of the 32 px step, so the stalks of neighbouring
        // rows are staggered.
        for (double x = 8 + (row % 2) * 16; x < kW; x += 32) {
            cairo_move_to(cr, x, y + 6);
            cairo_curve_to(cr, x + 2, y - 4, x + 8, y - 8, x + 12, y - 8);
        }
        set_colour(cr, hex(0xC8922A));
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    scatter(cr, 5, 6101,
            [&](double x, Rng& r) { scarecrow(cr, x, f.py(-1.3), r.uniform(36, 40)); });
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    RailLook look{hex(0xB8C858), hex(0xA8B84E), hex(0xA0C04E), hex(0x8AAE44),
                  hex(0x94B84A), hex(0x80A240), kGrassInk};
    // The leaves are handed over as a callback, so railway() decides at which point of its own
    // painting they appear.
    railway(cr, f, look, [&] {
        scatter(cr, 60, 6001, [&](double x, Rng& r) {
            maple_leaf(cr, x, f.py(r.uniform(-2.0, -2.5)), 10, r.uniform(0, kPi),
                       kAutumn[r.below(4)]);
        });
    });
}

void mushroom(cairo_t* cr, double x, double base, double s) {
    const Rgb ink = hex(0x5A2A20);
    rounded_rect(cr, x - s * 0.2, base - s * 0.5, s * 0.4, s * 0.54, s * 0.15);
    fill_outlined(cr, hex(0xFFF4E0), 2.5, ink);
    cairo_new_sub_path(cr);
    // With y growing downwards, an arc from pi to 2 pi passes over the top, and closing it draws
    // the flat underside. The cap's edge is at 0.45 s and the stem ends at 0.5 s, so the cap hides
    // the stem's top.
    cairo_arc(cr, x, base - s * 0.45, s * 0.5, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xE8442E), 2.5, ink);
    circle(cr, x - s * 0.2, base - s * 0.7, s * 0.08);
    circle(cr, x + s * 0.18, base - s * 0.62, s * 0.07);
    fill_plain(cr, palette::white);
}

void front_grass(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) {
        return f.py(-3.35 + 0.06 * wave(x, 7, 2.1) + 0.03 * wave(x, 17, 0));
    };
    // Tufts are rooted 10 px below the grass line and drawn before the ground, which then covers
    // their roots.
    scatter(cr, 50, 6902, [&](double x, Rng& r) {
        grass_tuft(cr, x, top(x) + 10, r.uniform(14, 22), hex(0xA8BC50), hex(0x4A5A20));
    });
    ground(cr, f, top, -3.3, hex(0x98B44A), hex(0x84A040), hex(0x4A5A20), 4.5);
    scatter(cr, 10, 6903,
            [&](double x, Rng& r) { mushroom(cr, x, top(x) + 24, r.uniform(20, 26)); });
    scatter(cr, 70, 6904, [&](double x, Rng& r) {
        // A leaf of size 11 reaches 12.65 px from its centre, so starting 14 px down keeps it
        // under the grass line.
        maple_leaf(cr, x, r.uniform(top(x) + 14, f.py(-4.25)), 11, r.uniform(0, kPi),
                   kAutumn[r.below(4)]);
    });
}

void leafy_road(cairo_t* cr, const LayerFrame& f) {
    // The colour passed here equals the first fill colour of the ground in front_grass(); change
    // the two together to keep them matching.
    road(cr, f, RoadLook{hex(0x98B44A)});
    scatter(cr, 30, 6801, [&](double x, Rng& r) {
        maple_leaf(cr, x, f.py(r.uniform(-4.15, -4.4)), 11, r.uniform(0, kPi), kAutumn[r.below(4)]);
    });
}

}  // namespace

void register_bg6_sprites(Catalogue& catalogue) {
    // The painters are listed from the farthest layer to the nearest. Nothing else in this call
    // says which layer a function belongs to, so their order matters.
    register_set(
        catalogue, 6, "autumn valley",
        {sky, mountains, hills, village, maples, rice_fields, embankment, front_grass, leafy_road});
}

}  // namespace assetgen
