// Background set 3: a snowy winter village below white mountains, with snowmen and pines.
#include <cmath>
#include <numbers>
#include <vector>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

using namespace scenery;

// Used for the dome of the snow rabbit and for turning the snowflakes.
constexpr double kPi = std::numbers::pi;
const Rgb kSnow = hex(0xFBFDFF);
const Rgb kSnowShade = hex(0xDCE8F6);
const Rgb kSnowInk = hex(0x7C8FB8);
const Rgb kPineGreen = hex(0x2F8A5E);
const Rgb kPineInk = hex(0x1F4A3A);
const Rgb kWarmGlass = hex(0xFFE07A);

void sky(cairo_t* cr, const LayerFrame& f) {
    sky_fill(cr, f, hex(0x8BBDEB), hex(0xEAF3FC), -0.2);
    // Starts from the default sun and replaces four colours; whatever else SunLook holds keeps its
    // default.
    SunLook pale;
    pale.light = hex(0xFFF7C8);
    pale.deep = hex(0xFFE08A);
    pale.rays = hex(0xFFEAA8);
    pale.ink = hex(0xD9A54A);
    sun(cr, 640, f.py(3.4), 60, pale);
    clouds(cr, f,
           {{900, 4.1, 280}, {1350, 3.0, 200}, {1800, 4.3, 240}, {120, 2.6, 180}, {1100, 2.0, 150}},
           hex(0xF4F7FC), hex(0x9AAACB), hex(0xDDE5F2));
}

// The far range is finished completely, with snow and outline, before the near range is painted
// over its lower part.
void mountains(cairo_t* cr, const LayerFrame& f) {
    const std::vector<Peak> back = {{120, 2.5, 300},  {480, 2.9, 340},  {870, 2.35, 260},
                                    {1230, 2.8, 320}, {1620, 2.6, 300}, {1930, 2.2, 240}};
    const std::vector<Peak> front = {
        {300, 1.4, 260}, {700, 1.7, 300}, {1050, 1.35, 230}, {1420, 1.8, 290}, {1800, 1.45, 260}};
    // Kept as a named function because three steps need exactly the same curve: the fill, the snow
    // caps and the second outline.
    auto back_ridge = [&](double x) { return peak_ridge(f, back, 0.4, x); };
    ground(cr, f, back_ridge, 2.9, hex(0xB9C9EE), hex(0xE0E8F8), hex(0x6F80B8));
    snow_caps(cr, f, back, back_ridge, 2.0, 0.95, kSnow);
    // The snow caps are painted over the outline that ground drew, so the ridge is traced again in
    // the same ink, 0x6F80B8. Change both colours together.
    ridge_path(cr, kW, f.py(f.band.bottom_y), back_ridge);
    set_colour(cr, hex(0x6F80B8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    auto front_ridge = [&](double x) { return peak_ridge(f, front, 0.1, x); };
    ground(cr, f, front_ridge, 1.8, hex(0xEEF4FD), hex(0xD5E2F5), hex(0x7C8FB8));
}

// The order is far hill, its trees, near hill, its trees, so the near hill can cover the feet of
// the far trees. The far pines are 24 to 32 pixels high and the near ones 34 to 52, which gives
// depth.
void hills(cairo_t* cr, const LayerFrame& f) {
    auto back = [&](double x) {
        return f.py(0.7 + 0.3 * wave(x, 3, 0.2) + 0.14 * wave(x, 7, 1.9) + 0.05 * wave(x, 13, 1));
    };
    auto front = [&](double x) {
        return f.py(0.2 + 0.26 * wave(x, 2, 1.2) + 0.12 * wave(x, 5, 0.1));
    };
    // With each wave term at 1 the far ridge reaches 0.7 + 0.3 + 0.14 + 0.05 = 1.19, just under
    // the 1.2 given here.
    ground(cr, f, back, 1.2, hex(0xF2F6FD), hex(0xDCE6F5), kSnowInk);
    scatter(cr, 30, 3401, [&](double x, Rng& r) {
        pine(cr, x, back(x) + 10, r.uniform(24, 32), hex(0x3F8F6A), kPineInk, true);
    });
    ground(cr, f, front, 0.5, kSnow, hex(0xE4ECF8), kSnowInk);
    scatter(cr, 18, 3402, [&](double x, Rng& r) {
        pine(cr, x, front(x) + 12, r.uniform(34, 52), kPineGreen, kPineInk, true);
    });
}

// Fills the row from the left with houses and pines, then lays the snow in front of them.
void village(cairo_t* cr, const LayerFrame& f) {
    const double base = f.py(-0.45);
    Rng rng(3303);
    const Rgb walls[] = {hex(0xFFE3B3), hex(0xFFD1DC), hex(0xE9C9A8), hex(0xFFF3A8), hex(0xD6E9FF)};
    const Rgb roofs[] = {hex(0xD9483B), hex(0x4D7FD8), hex(0x8A5BB9), hex(0x3FA36A)};
    double x = 14;
    // A house is at most 54 wide, so one started just short of kW - 60 ends by about kW - 6.
    while (x < kW - 60) {
        // About one place in four holds a pine. It uses fewer random draws than a house, so
        // changing these odds rearranges the rest of the row.
        if (rng.below(4) == 0) {
            const double h = rng.uniform(40, 64);
            const double at = x + 14;
            wrapped(cr, kW, [&] { pine(cr, at, base, h, kPineGreen, kPineInk, true); });
            x += 30 + rng.uniform(2, 10);
            continue;
        }
        HouseLook look{walls[rng.below(5)], roofs[rng.below(4)]};
        look.snow = true;
        look.glass = kWarmGlass;
        look.line = 2.5;
        const double w = rng.uniform(38, 54);
        const double h = rng.uniform(26, 36);
        const double at = x;
        wrapped(cr, kW, [&] { house(cr, at, base, w, h, look); });
        x += w + rng.uniform(12, 24);
    }
    // For wave values from -1 to 1 the snow line runs between -0.43 and -0.33. That is higher than
    // the base at -0.45, so the snow covers the feet of the houses and trees.
    ground(
        cr, f, [&](double px) { return f.py(-0.38 + 0.05 * wave(px, 6, 2.2)); }, -0.3, kSnow,
        hex(0xE8EFF9), kSnowInk);
}

// One draw from six picks the next object: 0 is a house, 1 a snowman and the other four a pine.
// Each branch moves x on by its own width and a random gap, so that the next object starts clear
// of it.
void pines_and_snowmen(cairo_t* cr, const LayerFrame& f) {
    const double k = f.px_per_unit();
    Rng rng(3202);
    const Rgb scarves[] = {hex(0xE5483E), hex(0x3C7BE0), hex(0x34A853), hex(0xF2A81D)};
    double x = 30;
    while (x < kW - 50) {
        const int kind = rng.below(6);
        // The extra 0 to 8 pixels push the foot down by a different amount for each object, so the
        // row does not look ruled.
        const double base = f.py(-0.8) + rng.uniform(0, 8);
        if (kind == 0) {
            const Rgb walls[] = {hex(0xF7D9A8), hex(0xFFD1DC), hex(0xD6E9FF), hex(0xFFF3A8)};
            const Rgb roofs[] = {hex(0xD9483B), hex(0x4D7FD8), hex(0x3FA36A)};
            HouseLook look{walls[rng.below(4)], roofs[rng.below(3)]};
            look.snow = true;
            look.glass = kWarmGlass;
            look.line = 4.5;
            const double w = rng.uniform(100, 120);
            const double h = rng.uniform(62, 74);
            // A house can be 120 wide and start just short of kW - 50, which takes it up to 70
            // pixels over the edge. That is why it has to go through wrapped.
            wrapped(cr, kW, [&] { house(cr, x, base, w, h, look); });
            x += w + rng.uniform(30, 60);
        } else if (kind == 1) {
            const double h = rng.uniform(70, 90);
            const Rgb scarf = scarves[rng.below(4)];
            wrapped(cr, kW, [&] { snowman(cr, x + 30, base + 4, h, scarf); });
            x += 80 + rng.uniform(20, 50);
        } else {
            // Pine heights are drawn in units and scaled by k, unlike the house and snowman sizes,
            // which are plain pixels.
            const double h = rng.uniform(1.4, 2.3) * k;
            wrapped(cr, kW, [&] { pine(cr, x, base, h, kPineGreen, kPineInk, true); });
            x += h * 0.5 + rng.uniform(10, 60);
        }
    }
    ground(
        cr, f, [&](double px) { return f.py(-0.85 + 0.06 * wave(px, 5, 0.9)); }, -0.8, kSnow,
        hex(0xE6EEF9), kSnowInk);
}

// A snow rabbit as children make them: a mound of snow, berry eyes and two leaves for ears.
void snow_rabbit(cairo_t* cr, double x, double base, double s) {
    const Rgb leaf = hex(0x3FA34A);
    const Rgb ink = hex(0x2A5A2A);
    // The side factor of -1 or 1 mirrors both offset and tilt, so the ears lean outwards by 0.35
    // radians. Each ellipse spans 0 to 0.6 of s above the pivot, so an ear turns about its foot.
    // The mound is painted after the ears.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, x + side * s * 0.12, base - s * 0.5);
        cairo_rotate(cr, side * 0.35);
        ellipse(cr, 0, -s * 0.3, s * 0.11, s * 0.3);
        // The ear keeps its tilt, because the path points are already fixed; the restore just puts
        // the matrix back before the fill.
        cairo_restore(cr);
        fill_outlined(cr, leaf, 2.5, ink);
    }
    // Starts a fresh sub-path, so cairo_arc does not draw a line from an earlier point. With y
    // pointing down, the arc from kPi to 2 * kPi passes over the top, and closing it gives the
    // flat base.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, base, s * 0.5, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, base - s * 0.5, kSnow, base, kSnowShade, 3, kSnowInk);
    for (double side : {-1.0, 1.0}) {
        circle(cr, x + side * s * 0.16, base - s * 0.26, s * 0.055);
        fill_plain(cr, hex(0xE53935));
    }
}

void snowfield(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) { return f.py(-1.12 + 0.05 * wave(x, 4, 0.3)); };
    ground(cr, f, top, -1.1, kSnow, hex(0xE2EBF7), kSnowInk);
    // Soft blue drifts and a snowy fence with little caps.
    scatter(cr, 24, 3101, [&](double x, Rng& r) {
        ellipse(cr, x, f.py(r.uniform(-1.3, -1.38)), r.uniform(40, 90), 7);
        fill_plain(cr, kSnowShade);
    });
    const Rgb wood = hex(0xC08A5A);
    const Rgb ink = hex(0x6A4A30);
    // The rails come before the posts, so the posts stand in front. They run 10 pixels past both
    // edges, which keeps their rounded ends out of the picture.
    for (double y : {f.py(-0.98), f.py(-1.1)}) {
        rounded_rect(cr, -10, y - 4, kW + 20, 8, 4);
        fill_outlined(cr, wood, 3, ink);
    }
    // The posts keep an even spacing across the seam as long as kW is a multiple of 64.
    for (double x = 20; x < kW; x += 64) {
        // Rows grow downwards, so the lower end minus the upper end gives a positive height of
        // 0.34 units.
        rounded_rect(cr, x - 6, f.py(-0.88), 12, f.py(-1.22) - f.py(-0.88), 5);
        fill_outlined(cr, wood, 3, ink);
        ellipse(cr, x, f.py(-0.88), 9, 5);
        fill_outlined(cr, kSnow, 2.5, kSnowInk);
    }
    scatter(cr, 9, 3102,
            [&](double x, Rng& r) { snow_rabbit(cr, x, f.py(-1.3), r.uniform(30, 36)); });
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    RailLook look{kSnow,         hex(0xE2EBF7), kSnow,   hex(0xDDE7F5),
                  hex(0xF4F8FE), hex(0xD8E3F3), kSnowInk};
    railway(cr, f, look, [&] {
        scatter(cr, 18, 3001, [&](double x, Rng& r) {
            ellipse(cr, x, f.py(r.uniform(-2.15, -2.5)), r.uniform(30, 60), 6);
            fill_plain(cr, hex(0xD2DEF0));
        });
        scatter(cr, 8, 3002, [&](double x, Rng& r) {
            const double y = f.py(-2.2) + r.uniform(0, 14);
            circle(cr, x - 12, y, 11);
            circle(cr, x + 12, y, 12);
            circle(cr, x, y - 8, 14);
            fill_silhouette(cr, hex(0x3E8C5E), 3, kPineInk);
            ellipse(cr, x, y - 16, 14, 6);
            fill_plain(cr, kSnow);
            // The berries sit at x - 8, x and x + 8. The i % 2 term drops the middle one by 5
            // pixels, so they form a small triangle.
            for (int i = 0; i < 3; ++i) {
                circle(cr, x - 8 + i * 8, y - 2 + (i % 2) * 5, 3.5);
                fill_plain(cr, hex(0xE53935));
            }
        });
    });
}

void drifts(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) {
        return f.py(-3.3 + 0.08 * wave(x, 9, 0.4) + 0.05 * wave(x, 19, 1.3));
    };
    ground(cr, f, top, -3.25, kSnow, hex(0xDCE6F4), kSnowInk, 4.5);
    scatter(cr, 30, 3901, [&](double x, Rng& r) {
        // Starting 18 pixels below the crest at this x keeps the shading on the snow, however the
        // ridge rises or falls.
        ellipse(cr, x, r.uniform(top(x) + 18, f.py(-4.2)), r.uniform(30, 70), 6);
        fill_plain(cr, kSnowShade);
    });
    scatter(cr, 40, 3902, [&](double x, Rng& r) {
        const double y = r.uniform(top(x) + 12, f.py(-4.25));
        const double s = r.uniform(5, 8);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, r.uniform(0, kPi));
        // Three strokes through the centre, each turned 60 degrees from the one before, make a
        // six-armed flake. The turn affects just the points added after it, so the earlier strokes
        // stay where they are.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -s, 0);
            cairo_line_to(cr, s, 0);
            cairo_rotate(cr, kPi / 3);
        }
        cairo_restore(cr);
        set_colour(cr, hex(0xA9C3EA));
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    });
}

void snowy_road(cairo_t* cr, const LayerFrame& f) {
    RoadLook look{kSnow};
    look.asphalt_top = hex(0x5F6580);
    look.asphalt_bottom = hex(0x515770);
    road(cr, f, look);
    // Snow heaped along the kerb.
    for (double x = 0; x < kW; x += 64) {
        rounded_rect(cr, x + 3, f.py(-3.82), 58, 10, 5);
        fill_outlined(cr, kSnow, 2.5, kSnowInk);
    }
}

}  // namespace

// The nine painters are matched by place in the list, so the order must stay as it is. The flakes
// go in as preview items and not as part of a layer.
void register_bg3_sprites(Catalogue& catalogue) {
    // A few flakes show how the snow overlay sits over the scene.
    std::vector<PreviewItem> flakes;
    // The x values step evenly from -8.5 to 8.6. Since 7 and 20 share no factor, i * 7 % 20 takes
    // each value from 0 to 19 once, so no two flakes have the same height. The first four heights
    // are 4.5, 1.21, -2.08 and 4.03.
    for (int i = 0; i < 20; ++i) {
        flakes.push_back({"yuki_flake", -8.5 + 0.9 * i, 4.5 - 0.47 * ((i * 7) % 20), 20, 1, ""});
    }
    register_set(catalogue, 3, "snowy winter village",
                 {sky, mountains, hills, village, pines_and_snowmen, snowfield, embankment, drifts,
                  snowy_road},
                 flakes);
}

}  // namespace assetgen
