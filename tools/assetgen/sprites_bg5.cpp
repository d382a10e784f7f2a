// Background set 5: a big city of skyscrapers with a tall red tower, shops and a park.
#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

using namespace scenery;

// The dark outline shared by most of the buildings and by the flowers, so the street reads as one
// drawing.
const Rgb kInk = hex(0x36304A);
const Rgb kGlass = hex(0xA8DDF7);
const Rgb kPavement = hex(0xD9D4CC);
const Rgb kPavementInk = hex(0x7A7470);

void sky(cairo_t* cr, const LayerFrame& f) {
    sky_fill(cr, f, hex(0x3F8FE8), hex(0xDDEFFF), 0.0);
    sun(cr, 1450, f.py(3.6), 62, SunLook{});
    clouds(cr, f, {{260, 3.7, 230}, {700, 4.5, 190}, {1150, 3.3, 210}, {1950, 2.9, 170}},
           palette::white, hex(0x9AB0D0), hex(0xE2ECF7));
}

// Draws one tapering body with an arch cut between its feet, then lays the decks, stripes and
// spire over it. Widths and heights follow h, while some margins are fixed in pixels.
void tower(cairo_t* cr, double x, double base, double h) {
    const Rgb red = hex(0xF0503A);
    const Rgb ink = hex(0x5A2028);
    // The half width falls from 0.16 of h at the foot to about 0.04 at 0.92, where the body ends.
    // Decks and stripes ask this same function for their width, so they keep fitting if the slope
    // is changed.
    auto half = [&](double y) { return h * (0.16 - 0.13 * y); };  // y = 0 at the foot, 1 at top
    cairo_move_to(cr, x - half(0), base + 4);
    cairo_line_to(cr, x - half(0.92), base - h * 0.92);
    cairo_line_to(cr, x + half(0.92), base - h * 0.92);
    cairo_line_to(cr, x + half(0), base + 4);
    cairo_line_to(cr, x + half(0) * 0.55, base + 4);
    // The curve runs back from the right foot to the left one. Its control points are 0.12 of h
    // up, but the arch itself reaches about 0.09.
    cairo_curve_to(cr, x + half(0.1) * 0.4, base - h * 0.12, x - half(0.1) * 0.4, base - h * 0.12,
                   x - half(0) * 0.55, base + 4);
    cairo_close_path(cr);
    fill_outlined(cr, red, 4, ink);
    for (double y : {0.3, 0.58}) {
        rounded_rect(cr, x - half(y) - 8, base - h * y - 8, 2 * half(y) + 16, 14, 5);
        fill_outlined(cr, palette::white, 3.5, ink);
    }
    for (double y : {0.44, 0.74}) {
        cairo_rectangle(cr, x - half(y), base - h * y - 5, 2 * half(y), 10);
        fill_plain(cr, palette::white);
    }
    // The spire covers 0.9 to 1.0 of h and so overlaps the body by 0.02, leaving no gap.
    rounded_rect(cr, x - 3, base - h, 6, h * 0.1, 2);
    fill_outlined(cr, red, 2.5, ink);
}

// Lays a row of pale blocks with random widths and tops, then paints the tower over them.
void far_skyline(cairo_t* cr, const LayerFrame& f) {
    Rng rng(5501);
    const Rgb tones[] = {hex(0xB8C2E8), hex(0xC6CCEE), hex(0xAEB8E0)};
    // Eight pixels past the lower edge of the layer, so the bottom outline and rounded corners
    // fall outside the picture.
    const double base = f.py(f.band.bottom_y) + 8;
    double x = 0;
    while (x < kW - 20) {
        const double w = rng.uniform(40, 80);
        const double top = f.py(rng.uniform(0.9, 2.2));
        const Rgb c = tones[rng.below(3)];
        const double at = x;
        wrapped(cr, kW, [&] {
            rounded_rect(cr, at, top, w, base - top, 4);
            fill_outlined(cr, c, 3, hex(0x7C84B8));
            // Faint strips every 18 pixels stand for rows of windows. They stop 10 pixels short of
            // base, so a taller block simply gets more of them.
            for (double y = top + 12; y < base - 10; y += 18) {
                rounded_rect(cr, at + 8, y, w - 16, 5, 2);
                fill_plain(cr, palette::white, 0.45);
            }
        });
        // The gap may be negative, down to -6, so some neighbours overlap and the skyline looks
        // dense.
        x += w + rng.uniform(-6, 10);
    }
    // The city's tall red tower stands out above everything.
    wrapped(cr, kW, [&] { tower(cr, 1150, f.py(-0.2), f.py(-0.2) - f.py(2.95)); });
}

// The wall is painted after the antenna and hides the last 6 pixels of the mast. It also runs 6
// pixels below base.
void skyscraper(cairo_t* cr, double x, double base, double w, double h, Rgb wall, bool antenna) {
    if (antenna) {
        rounded_rect(cr, x + w / 2 - 2.5, base - h - 34, 5, 40, 2);
        fill_outlined(cr, hex(0xD8DCE6), 2.5, kInk);
        circle(cr, x + w / 2, base - h - 36, 5);
        fill_outlined(cr, hex(0xFF5A4A), 2, kInk);
    }
    rounded_rect(cr, x, base - h, w, h + 6, 6);
    fill_outlined(cr, wall, 3.5, kInk);
    // Tall glass bands, as on office towers.
    const int bands = std::max(2, static_cast<int>(w / 22));
    const double gap = 6;
    // Shares out what is left after a 6 pixel gap before, between and after the bands. For w = 56
    // that is (56 - 18) / 2 = 19 pixels; for w = 92 it is (92 - 30) / 4 = 15.5.
    const double bw = (w - gap * (bands + 1)) / bands;
    for (int i = 0; i < bands; ++i) {
        rounded_rect(cr, x + gap + i * (bw + gap), base - h + 12, bw, h - 12, 3);
        fill_vgradient(cr, base - h, lighter(kGlass, 0.3), base, kGlass);
        set_colour(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        // This strokes the band that was just filled, so it relies on fill_vgradient leaving the
        // path in place.
        cairo_stroke(cr);
    }
    gloss(cr, x + 8, base - h + 16, 6, h * 0.5, 0.35);
}

void skyscrapers(cairo_t* cr, const LayerFrame& f) {
    Rng rng(5401);
    const Rgb walls[] = {hex(0x7FB2F0), hex(0x9ADBC8), hex(0xF7C77A),
                         hex(0xC9A8F0), hex(0xF2A0A8), hex(0xE8ECF2)};
    const double base = f.py(-0.6);
    double x = 0;
    while (x < kW - 40) {
        const double w = rng.uniform(56, 92);
        const bool antenna = rng.below(3) == 0;
        // Buildings with an antenna stop at 0.9, while the others may reach 1.45, which leaves
        // headroom for the mast. Both branches take one draw, so the choice does not shift the
        // random sequence.
        const double top_y = antenna ? rng.uniform(0.5, 0.9) : rng.uniform(0.6, 1.45);
        const Rgb wall = walls[rng.below(6)];
        const double at = x;
        const double h = base - f.py(top_y);
        // The widest tower can run about 52 pixels past kW, and wrapped carries it over the seam.
        wrapped(cr, kW, [&] { skyscraper(cr, at, base, w, h, wall, antenna); });
        x += w + rng.uniform(6, 22);
    }
}

// A row of blocks with one glass colour and ink, closed off by a flat strip of pavement.
void offices(cairo_t* cr, const LayerFrame& f) {
    Rng rng(5301);
    const Rgb walls[] = {hex(0xFFE3B3), hex(0xD6E9FF), hex(0xFFD1DC),
                         hex(0xE2F5D0), hex(0xFFF3A8), hex(0xF3D9FF)};
    const Rgb roofs[] = {hex(0xE8553A), hex(0x4D7FD8), hex(0x9A5BC9), hex(0x3FA36A)};
    const double base = f.py(-0.45);
    double x = 6;
    while (x < kW - 40) {
        const double w = rng.uniform(44, 74);
        const double h = rng.uniform(40, 76);
        HouseLook look{walls[rng.below(6)], roofs[rng.below(4)]};
        look.glass = kGlass;
        look.ink = kInk;
        look.line = 3;
        const double at = x;
        wrapped(cr, kW, [&] { block(cr, at, base, w, h, look, 8); });
        x += w + rng.uniform(4, 14);
    }
    // The strip is level, so the lambda ignores x. At -0.4 it lies above the base of -0.45 and
    // covers the feet of the blocks.
    ground(
        cr, f, [&](double) { return f.py(-0.4); }, -0.4, kPavement, hex(0xCFC9C0), kPavementInk);
}

// Paints wall, shop window, door and upper windows first. The awning comes last because it hangs
// down over the top of the shop window.
void shop(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Rgb awning) {
    rounded_rect(cr, x, base - h, w, h + 6, 5);
    fill_outlined(cr, wall, 4, kInk);
    rounded_rect(cr, x + w * 0.1, base - h * 0.42, w * 0.5, h * 0.34, 4);
    fill_outlined(cr, kGlass, 3.5, kInk);
    rounded_rect(cr, x + w * 0.68, base - h * 0.45, w * 0.22, h * 0.45 + 4, 4);
    fill_outlined(cr, hex(0xB9774E), 3.5, kInk);
    windows(cr, x + 4, base - h + 6, w - 8, h * 0.4, 14, 3, kGlass, kInk);
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        // The awning is 6 pixels wider than the wall on both sides and is split into equal
        // stripes. For w = 120 each is 132 / 6 = 22 wide.
        const double sx = x - 6 + (w + 12) * i / stripes;
        const double sw = (w + 12) / stripes;
        cairo_move_to(cr, sx, base - h * 0.55);
        cairo_line_to(cr, sx + sw, base - h * 0.55);
        cairo_line_to(cr, sx + sw, base - h * 0.47);
        // With y pointing down, an arc from 0 to about pi passes through the bottom, so each
        // stripe ends in a hanging half circle. Its radius is half the stripe, which makes it meet
        // both sides exactly.
        cairo_arc(cr, sx + sw / 2, base - h * 0.47, sw / 2, 0, 3.14159);
        cairo_close_path(cr);
        fill_outlined(cr, i % 2 == 0 ? awning : palette::white, 3, kInk);
    }
}

void street(cairo_t* cr, const LayerFrame& f) {
    Rng rng(5201);
    const Rgb walls[] = {hex(0xFFF1DA), hex(0xDDEBFF), hex(0xFFE0E6), hex(0xE6F6D8)};
    const Rgb awnings[] = {hex(0xE8433A), hex(0x3C7BE0), hex(0x34A853), hex(0xF2A81D)};
    const Rgb greens[] = {hex(0x3FA34A), hex(0x56B948), hex(0x7CC242)};
    double x = 20;
    while (x < kW - 60) {
        const double base = f.py(-0.8);
        // About one place in three is a tree, set 30 pixels into a slot of 70. Shops advance x by
        // their own width and a gap instead.
        if (rng.below(3) == 0) {
            const double h = rng.uniform(80, 110);
            const Rgb leaves = greens[rng.below(3)];
            wrapped(cr, kW,
                    [&] { round_tree(cr, x + 30, base, h, leaves, hex(0x9A6440), hex(0x2F4A2A)); });
            x += 70;
        } else {
            const double w = rng.uniform(110, 150);
            const double h = rng.uniform(82, 100);
            const Rgb wall = walls[rng.below(4)];
            const Rgb awning = awnings[rng.below(4)];
            wrapped(cr, kW, [&] { shop(cr, x, base, w, h, wall, awning); });
            x += w + rng.uniform(10, 30);
        }
    }
    ground(
        cr, f, [&](double) { return f.py(-0.82); }, -0.8, kPavement, hex(0xC9C2B8), kPavementInk);
}

// The lamp's circle is centred 6 pixels above the pole with a radius of 9, so it overlaps the pole
// top by 3.
void lamp(cairo_t* cr, double x, double base, double h) {
    rounded_rect(cr, x - 3, base - h, 6, h + 4, 3);
    fill_outlined(cr, hex(0x4A5A70), 2.5, kInk);
    circle(cr, x, base - h - 6, 9);
    fill_outlined(cr, hex(0xFFF0A8), 3, kInk);
}

void park(cairo_t* cr, const LayerFrame& f) {
    ground(
        cr, f, [&](double x) { return f.py(-0.92 + 0.02 * wave(x, 4, 0.5)); }, -0.9, hex(0x86D462),
        hex(0x6EC454), hex(0x3F8A3A));
    // Lamps start at 64 and repeat every 256 pixels; the spacing carries on evenly over the seam
    // when kW is a multiple of 256.
    for (double x = 64; x < kW; x += 256) {
        lamp(cr, x, f.py(-1.3), 26);
    }
    scatter(cr, 14, 5101, [&](double x, Rng& r) {
        const double w = r.uniform(50, 80);
        const double y = f.py(-1.22);
        rounded_rect(cr, x - w / 2, y - 14, w, 22, 6);
        fill_outlined(cr, hex(0xC9A07A), 3, hex(0x6A4A30));
        // Four flowers at -0.35, -0.12, 0.11 and 0.34 of the width, so they stay inside a trough
        // that reaches 0.5 either way. They are painted after it and sit just above its rim.
        for (int i = 0; i < 4; ++i) {
            flower(cr, x - w * 0.35 + w * 0.23 * i, y - 16, 5,
                   i % 2 == 0 ? hex(0xFF4D5E) : hex(0xFFD23F), palette::white, kInk);
        }
    });
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    // Seven colours matched by position; the greens must stay third and fourth, as in sets 2 and
    // 4.
    RailLook look{hex(0xCBCFD8), hex(0xB8BCC8), hex(0x72CC55), hex(0x58B84A),
                  hex(0xC4C8D2), hex(0xAEB3C0), hex(0x5A5E70)};
    railway(cr, f, look, [&] {
        scatter(cr, 20, 5001, [&](double x, Rng& r) {
            flower(cr, x, f.py(r.uniform(-2.05, -2.45)), 5, palette::white, hex(0xFFC83D), kInk);
        });
    });
}

// Gathers the humps and one long rectangle into a single path and fills them together, so the
// hedge is painted as one shape with a bumpy top.
void hedge(cairo_t* cr, const LayerFrame& f) {
    const double top = f.py(-3.3);
    // One bush past each end, so the humps run on across the seam.
    for (double x = -64; x < kW + 64; x += 64) {
        circle(cr, x + 16, top + 10, 22);
        circle(cr, x + 48, top + 6, 24);
    }
    // The rectangle starts 6 pixels below top but has the full height, so it ends 6 pixels under
    // the layer. With the 10 pixels at both sides, three of its edges lie outside the picture.
    rounded_rect(cr, -10, top + 6, kW + 20, f.py(f.band.bottom_y) - top, 10);
    fill_silhouette(cr, hex(0x3FA34A), 4.5, hex(0x1F4A2A));
    for (double x = 10; x < kW; x += 64) {
        circle(cr, x + 30, top - 4, 8);
        fill_plain(cr, hex(0x6ACB5C), 0.8);
    }
    scatter(cr, 30, 5901, [&](double x, Rng& r) {
        flower(cr, x, r.uniform(top + 16, f.py(-4.2)), 6,
               r.below(2) == 0 ? hex(0xFF6F91) : palette::white, hex(0xFFC83D), kInk);
    });
}

void city_road(cairo_t* cr, const LayerFrame& f) {
    RoadLook look{hex(0x3FA34A)};
    look.asphalt_top = hex(0x5E6070);
    look.asphalt_bottom = hex(0x50525F);
    road(cr, f, look);
    // A zebra crossing once per piece.
    for (int i = 0; i < 6; ++i) {
        rounded_rect(cr, 1300, f.py(-4.14) + i * 13.0, 130, 8, 4);
        fill_plain(cr, palette::white, 0.9);
    }
}

}  // namespace

// Nine layers from the sky to the road, in the same places as in the other sets, plus a plane as a
// preview item.
void register_bg5_sprites(Catalogue& catalogue) {
    PreviewItem plane{"jet", -2, 3.1, 62, 1, ""};
    register_set(
        catalogue, 5, "big city",
        {sky, far_skyline, skyscrapers, offices, street, park, embankment, hedge, city_road},
        {plane});
}

}  // namespace assetgen
