// Background set 2: a seaside harbour town with a lighthouse, sailing boats and a sandy beach.
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

using namespace scenery;

// Half a turn in radians; in this set it bounds the random tilt of the starfish.
constexpr double kPi = std::numbers::pi;
// No field is overridden here. harbour_town, bay and near_water share this one look, so the water
// matches from layer to layer.
const SeaLook kSea{};
const Rgb kSand = hex(0xFFE4A8);
const Rgb kSandDeep = hex(0xF5CD82);
const Rgb kSandInk = hex(0xB0864A);

// The other set files also define a sky and an embankment; the unnamed namespace keeps each one
// local to its file, so they do not clash at link time. Like the other painters, this one takes x
// in pixels and most heights in units, which f.py turns into pixel rows. Rows grow downwards, so a
// larger unit gives a smaller y.
void sky(cairo_t* cr, const LayerFrame& f) {
    sky_fill(cr, f, hex(0x3C9CF0), hex(0xC4F0FF), -0.2);
    sun(cr, 1380, f.py(3.4), 70, SunLook{});
    clouds(cr, f, {{350, 3.8, 250}, {820, 4.4, 180}, {1150, 2.7, 200}, {1880, 3.9, 230}},
           palette::white, hex(0x8FB5DD), hex(0xDCEBFA));
    const double gulls[][2] = {{560, 3.1}, {610, 3.3}, {660, 3.0}, {1280, 4.0}, {1750, 2.5}};
    for (const auto& g : gulls) {
        bird(cr, g[0], f.py(g[1]), 30, hex(0x4A5A7A));
    }
}

void mountains(cairo_t* cr, const LayerFrame& f) {
    const std::vector<Peak> peaks = {
        {200, 1.6, 320}, {600, 2.1, 300}, {980, 1.5, 260}, {1350, 1.9, 330}, {1800, 1.4, 280}};
    // The 2.1 beside the colours equals the tallest peak in the list, as 2.9 and 1.8 do for the
    // two ranges of set 3. Keep the two in step when a peak changes.
    ground(
        cr, f, [&](double x) { return peak_ridge(f, peaks, 0.4, x); }, 2.1, hex(0x7FCFA6),
        hex(0xB8E6C8), hex(0x3F8A6E));
}

// Walks from left to right placing buildings of random size, then paints the shore over the row
// and the sea over the shore. That order matters, because later paint covers earlier paint.
void harbour_town(cairo_t* cr, const LayerFrame& f) {
    auto shore = [&](double x) { return f.py(0.3 + 0.04 * wave(x, 4, 1.1)); };
    const double base = f.py(0.32);
    // The fixed seed repeats the same town on each run. Adding, removing or moving a draw shifts
    // the draws after it, and so changes the rest of the row.
    Rng rng(2403);
    const Rgb walls[] = {palette::white, hex(0xFFF1D6), hex(0xDDEFFF), hex(0xFFE0E0)};
    const Rgb roofs[] = {hex(0x2F7FD8), hex(0xF07A3A), hex(0x3FB0A0), hex(0xE8553A)};
    double x = 10;
    // Widths stay within 44, so a building started just short of kW - 50 ends by about kW - 6,
    // before the seam.
    while (x < kW - 50) {
        // Braced initialisers run left to right, so the wall colour is drawn before the roof
        // colour.
        HouseLook look{walls[rng.below(4)], roofs[rng.below(4)]};
        look.line = 2.5;
        look.chimney = false;
        const double w = rng.uniform(30, 44);
        const double h = rng.uniform(22, 40);
        const double at = x;
        // Drawn out here and not inside the lambda, so that the lambda uses up no random numbers
        // and paints the same building however often wrapped calls it.
        const bool tall = rng.below(3) == 0;
        wrapped(cr, kW, [&] {
            if (tall) {
                block(cr, at, base, w, h + 16, look, 6);
            } else {
                house(cr, at, base, w, h, look);
            }
        });
        x += w + rng.uniform(4, 12);
        // About one building in nine is followed by an extra gap of 120 pixels, which breaks up
        // the row.
        if (rng.below(9) == 0) {
            x += 120;
        }
    }
    ground(cr, f, shore, 0.3, hex(0xF2DFB8), hex(0xE2C998), kSandInk);
    sea(cr, f, 0.02, kSea, 5);
}

// Everything scales with s and is measured up from base: rocks, white tower, red bands, lamp room,
// roof and gallery, painted in that order. At s = 90 the tower runs from 18 to 108 pixels above
// base and the roof tip is at 144.
void lighthouse(cairo_t* cr, double x, double base, double s) {
    const Rgb ink = hex(0x2E3450);
    // The three circles gather in one path and are filled by a single call, so the rocks are
    // painted as one heap.
    circle(cr, x - s * 0.3, base, s * 0.3);
    circle(cr, x + s * 0.25, base + s * 0.02, s * 0.34);
    circle(cr, x, base - s * 0.12, s * 0.3);
    fill_silhouette(cr, hex(0xA8A2A0), 3.5, ink);
    cairo_move_to(cr, x - s * 0.18, base - s * 0.2);
    cairo_line_to(cr, x - s * 0.12, base - s * 1.2);
    cairo_line_to(cr, x + s * 0.12, base - s * 1.2);
    cairo_line_to(cr, x + s * 0.18, base - s * 0.2);
    cairo_close_path(cr);
    fill_outlined(cr, palette::white, 3.5, ink);
    cairo_save(cr);
    // The tower outline is traced a second time, now as a clip for the red bands. Keep these
    // corners equal to the ones filled in white above, or the bands will not meet the slanted
    // sides.
    cairo_move_to(cr, x - s * 0.18, base - s * 0.2);
    cairo_line_to(cr, x - s * 0.12, base - s * 1.2);
    cairo_line_to(cr, x + s * 0.12, base - s * 1.2);
    cairo_line_to(cr, x + s * 0.18, base - s * 0.2);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Each value is the lower edge of a band 0.16 high, so the bands cover 0.3 to 0.46, 0.62 to
    // 0.78 and 0.94 to 1.1 of s. The rectangles are wider than the tower, and the clip trims them
    // to its slope.
    for (double y : {0.3, 0.62, 0.94}) {
        cairo_rectangle(cr, x - s * 0.3, base - s * (y + 0.16), s * 0.6, s * 0.16);
    }
    fill_plain(cr, hex(0xE8433A));
    // Lifts the clip; without this the lamp room and roof, which lie above the tower, would be cut
    // away.
    cairo_restore(cr);
    rounded_rect(cr, x - s * 0.13, base - s * 1.42, s * 0.26, s * 0.24, 3);
    fill_outlined(cr, hex(0xFFE46A), 3, ink);
    cairo_move_to(cr, x - s * 0.18, base - s * 1.42);
    cairo_line_to(cr, x, base - s * 1.6);
    cairo_line_to(cr, x + s * 0.18, base - s * 1.42);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xE8433A), 3, ink);
    // The gallery comes last because it spans 1.16 to 1.22 of s and so hides the joint where the
    // lamp room, ending at 1.18, overlaps the tower top at 1.2.
    rounded_rect(cr, x - s * 0.2, base - s * 1.22, s * 0.4, s * 0.06, 2);
    fill_outlined(cr, hex(0x3A3A4A), 2, ink);
}

// The cabin and mast reach down to 0.25 of s above the waterline, while the hull starts at 0.3.
// Painting the hull after them hides their lower ends. The hull bottom lies 0.06 of s under the
// waterline.
void fishing_boat(cairo_t* cr, double x, double waterline, double s, Rgb hull) {
    const Rgb ink = hex(0x2E3450);
    rounded_rect(cr, x - s * 0.15, waterline - s * 0.55, s * 0.36, s * 0.3, 4);
    fill_outlined(cr, palette::white, 3, ink);
    rounded_rect(cr, x - s * 0.1, waterline - s * 0.48, s * 0.1, s * 0.1, 2);
    rounded_rect(cr, x + s * 0.05, waterline - s * 0.48, s * 0.1, s * 0.1, 2);
    fill_outlined(cr, hex(0x9ED8F7), 2, ink);
    rounded_rect(cr, x - s * 0.32, waterline - s * 0.8, s * 0.04, s * 0.55, 2);
    fill_outlined(cr, hex(0x9A6A48), 2, ink);
    cairo_move_to(cr, x - s * 0.6, waterline - s * 0.3);
    cairo_line_to(cr, x + s * 0.6, waterline - s * 0.3);
    cairo_line_to(cr, x + s * 0.42, waterline + s * 0.06);
    cairo_line_to(cr, x - s * 0.45, waterline + s * 0.06);
    cairo_close_path(cr);
    fill_outlined(cr, hull, 3, ink);
    // At this height the hull sides are still more than 0.52 of s from the middle, so a stripe
    // reaching 0.5 to both sides stays within them.
    rounded_rect(cr, x - s * 0.5, waterline - s * 0.22, s * 1.0, s * 0.06, 2);
    fill_plain(cr, palette::white);
}

void bay(cairo_t* cr, const LayerFrame& f) {
    sea(cr, f, -0.12, kSea, 6);
    crests(cr, f, -0.35, 150, 16, palette::white);
    crests(cr, f, -0.7, 190, 18, palette::white);
    // One shared water row for the boats. The two fishing boats add 6 and 4 pixels to it and so
    // sit slightly lower in the picture.
    const double water = f.py(-0.22);
    const struct {
        double x, s;
        std::uint32_t hull, sail;
    } boats[] = {{200, 60, 0xE8433A, 0xFFFFFF},
                 {560, 48, 0x3C7BE0, 0xFFD23F},
                 {1180, 56, 0xF2A81D, 0xFF8FC7},
                 {1950, 44, 0x34A853, 0xFFFFFF}};
    for (const auto& b : boats) {
        wrapped(cr, kW, [&] { sailboat(cr, b.x, water, b.s, hex(b.hull), hex(b.sail)); });
    }
    wrapped(cr, kW, [&] { fishing_boat(cr, 860, water + 6, 80, hex(0x2F6FC8)); });
    wrapped(cr, kW, [&] { fishing_boat(cr, 1420, water + 4, 64, hex(0xE8553A)); });
}

void near_water(cairo_t* cr, const LayerFrame& f) {
    sea(cr, f, -0.32, kSea, 8);
    crests(cr, f, -0.5, 170, 20, palette::white);
    crests(cr, f, -0.85, 140, 22, palette::white);
    // The lighthouse on its rocks, a red and white buoy and a rock where a gull rests.
    wrapped(cr, kW, [&] { lighthouse(cr, 1700, f.py(-0.45), 90); });
    wrapped(cr, kW, [&] {
        const double y = f.py(-0.42);
        const Rgb ink = hex(0x2E3450);
        ellipse(cr, 420, y, 20, 24);
        fill_outlined(cr, hex(0xE8433A), 3.5, ink);
        rounded_rect(cr, 402, y - 6, 36, 10, 4);
        fill_outlined(cr, palette::white, 3, ink);
        // The post ends at y - 22, two pixels inside the top of the buoy at y - 24, so no gap
        // shows.
        rounded_rect(cr, 416, y - 48, 8, 26, 3);
        fill_outlined(cr, hex(0xFFD23F), 3, ink);
        circle(cr, 1240, f.py(-0.45), 34);
        circle(cr, 1280, f.py(-0.5), 26);
        fill_silhouette(cr, hex(0xA8A2A0), 3.5, ink);
        // The gull's body reaches down to 31 pixels above the centre of the larger rock, whose
        // radius is 34, so the bird touches the stone. Body, head and beak hang on the same row;
        // move them together.
        ellipse(cr, 1250, f.py(-0.45) - 40, 14, 9);
        fill_outlined(cr, palette::white, 3, ink);
        circle(cr, 1262, f.py(-0.45) - 50, 7);
        fill_outlined(cr, palette::white, 3, ink);
        cairo_move_to(cr, 1268, f.py(-0.45) - 52);
        cairo_line_to(cr, 1278, f.py(-0.45) - 49);
        cairo_line_to(cr, 1268, f.py(-0.45) - 47);
        cairo_close_path(cr);
        fill_outlined(cr, hex(0xFFB020), 1.5, ink);
    });
}

void parasol(cairo_t* cr, double x, double base, double s, Rgb a, Rgb b) {
    const Rgb ink = hex(0x3A3040);
    rounded_rect(cr, x - 2.5, base - s, 5, s + 4, 2);
    fill_outlined(cr, palette::white, 2, ink);
    for (int i = 0; i < 4; ++i) {
        const double x0 = x - s * 0.6 + s * 0.3 * i;
        cairo_move_to(cr, x, base - s * 1.05);
        cairo_line_to(cr, x0, base - s * 0.7);
        cairo_curve_to(cr, x0 + s * 0.1, base - s * 0.74, x0 + s * 0.2, base - s * 0.74,
                       x0 + s * 0.3, base - s * 0.7);
        cairo_close_path(cr);
        fill_outlined(cr, i % 2 == 0 ? a : b, 2.5, ink);
    }
}

// The two blocks overlap between 0.35 and 0.4 of s and are filled as one path, so they read as one
// heap of sand. The flagpole ends at 0.73, just inside the upper block, whose top is at 0.75.
void sandcastle(cairo_t* cr, double x, double base, double s) {
    rounded_rect(cr, x - s * 0.5, base - s * 0.4, s, s * 0.44, 3);
    rounded_rect(cr, x - s * 0.2, base - s * 0.75, s * 0.4, s * 0.4, 3);
    fill_silhouette(cr, kSandDeep, 3, kSandInk);
    rounded_rect(cr, x - 2, base - s * 1.05, 4, s * 0.32, 1);
    fill_plain(cr, hex(0x6A4A30));
    cairo_move_to(cr, x + 2, base - s * 1.05);
    cairo_line_to(cr, x + s * 0.3, base - s * 0.96);
    cairo_line_to(cr, x + 2, base - s * 0.87);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xE8433A), 2, hex(0x6A3030));
}

// Cairo fixes path points with the matrix in force when they are added, and the path is not part
// of the saved state. The tilted star therefore survives the restore and is filled with the
// caller's matrix back in place.
void starfish(cairo_t* cr, double x, double y, double r, double a) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    star_path(cr, 0, 0, r, r * 0.45, 5);
    cairo_restore(cr);
    fill_outlined(cr, hex(0xFF8A5B), 2.5, hex(0xA04A30));
}

// Paints from back to front: shallow water, foam, sand, then the things lying on the sand.
void beach(cairo_t* cr, const LayerFrame& f) {
    cairo_rectangle(cr, -10, 0, kW + 20, f.py(-0.85));
    fill_vgradient(cr, 0, hex(0x5CB8EE), f.py(-0.85), hex(0x8AD6F5));
    // Clears the rectangle before the foam path is begun. skyscraper in set 5 strokes its shape
    // after fill_vgradient, so that call cannot be counted on to empty the path.
    cairo_new_path(cr);
    auto sand = [&](double x) {
        return f.py(-0.8 + 0.05 * wave(x, 7, 0.2) + 0.02 * wave(x, 17, 1));
    };
    // Foam where the waves run up the beach.
    ridge_path(cr, kW, f.py(f.band.bottom_y), [&](double x) { return sand(x) - 7; });
    fill_plain(cr, palette::white);
    ground(cr, f, sand, -0.8, kSand, kSandDeep, kSandInk);
    scatter(cr, 5, 2101, [&](double x, Rng& r) {
        const Rgb pairs[][2] = {{hex(0xE8433A), palette::white},
                                {hex(0x3C7BE0), hex(0xFFD23F)},
                                {hex(0x34A853), palette::white}};
        const auto& p = pairs[r.below(3)];
        parasol(cr, x, f.py(-1.22), 36, p[0], p[1]);
    });
    scatter(cr, 4, 2102,
            [&](double x, Rng& r) { sandcastle(cr, x, f.py(-1.25), r.uniform(36, 46)); });
    scatter(cr, 24, 2103, [&](double x, Rng& r) {
        const double y = f.py(r.uniform(-0.95, -2.6));
        if (r.below(2) == 0) {
            starfish(cr, x, y, 9, r.uniform(0, kPi));
        } else {
            ellipse(cr, x, y, 7, 5);
            fill_outlined(cr, hex(0xFFD6E0), 2, kSandInk);
        }
    });
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    // The colours are matched by position, so two swapped entries would still compile. The lambda
    // is handed to railway, which decides at what point the flowers are painted.
    RailLook look{kSand, kSandDeep, hex(0x8AD06A), hex(0x72C257), kSand, kSandDeep, kSandInk};
    railway(cr, f, look, [&] {
        scatter(cr, 30, 2001, [&](double x, Rng& r) {
            flower(cr, x, f.py(r.uniform(-2.05, -2.45)), 5,
                   r.below(2) == 0 ? palette::white : hex(0xFFB3C7), hex(0xFFC83D), hex(0x4A3A5A));
        });
    });
}

void dunes(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) {
        return f.py(-3.32 + 0.07 * wave(x, 5, 0.8) + 0.03 * wave(x, 13, 0.2));
    };
    // The tufts are rooted 12 pixels below the crest and painted before the sand, which then hides
    // their feet.
    scatter(cr, 46, 2901, [&](double x, Rng& r) {
        grass_tuft(cr, x, top(x) + 12, r.uniform(14, 22), hex(0x9CCB5A), hex(0x4A6A2A));
    });
    ground(cr, f, top, -3.3, kSand, kSandDeep, kSandInk, 4.5);
    scatter(cr, 30, 2902, [&](double x, Rng& r) {
        const double y = r.uniform(top(x) + 14, f.py(-4.25));
        // One draw in three gives a starfish and the second draw halves the rest, so starfish,
        // white shells and pink shells come out at about a third each.
        if (r.below(3) == 0) {
            starfish(cr, x, y, 10, r.uniform(0, kPi));
        } else {
            ellipse(cr, x, y, 8, 6);
            fill_outlined(cr, r.below(2) == 0 ? palette::white : hex(0xFFD6E0), 2, kSandInk);
        }
    });
}

void promenade(cairo_t* cr, const LayerFrame& f) {
    road(cr, f, RoadLook{kSand});
}

}  // namespace

// Hands over nine painters with one signature, so the compiler cannot notice a wrong order. Across
// the four sets the sky is first, embankment is seventh and the road is last; keep these places
// when replacing a layer.
void register_bg2_sprites(Catalogue& catalogue) {
    PreviewItem dolphin{"iruka", -3, 0.1, 42, 1, ""};
    register_set(
        catalogue, 2, "seaside harbour",
        {sky, mountains, harbour_town, bay, near_water, beach, embankment, dunes, promenade},
        {dolphin});
}

}  // namespace assetgen
