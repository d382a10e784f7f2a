// Background set 0: a sunny little town in the countryside, spring into summer.
#include <vector>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

using namespace scenery;

// Paints the layers of a town backdrop with cairo and hands them to the catalogue, along with a
// preview scene. Each layer painter gets a cairo context and a LayerFrame, whose py turns scene
// heights into pixel rows that grow downwards. Painters work from back to front, so a later ground
// shape can cover the feet of what stands behind it. Random generators are local with fixed seeds,
// so the layers share nothing but colour constants and repaint the same way each time. Shapes that
// may cross the left or right edge go through wrapped.
const Rgb kTownInk = hex(0x4A3A5A);
const Rgb kGlass = hex(0x9ED8F7);
const Rgb kTreeInk = hex(0x2F4A2A);
const Rgb kTrunk = hex(0x9A6440);
const Rgb kGrassInk = hex(0x3F8A3A);

void sky(cairo_t* cr, const LayerFrame& f) {
    sky_fill(cr, f, hex(0x52A9F2), hex(0xCBEEFF), -0.5);
    sun(cr, 1450, f.py(3.1), 74,
        SunLook{hex(0xFFF07A), hex(0xFFC23D), hex(0xFFC83D), hex(0xE08A1E), true});
    clouds(cr, f,
           {{420, 3.9, 270},
            {860, 2.8, 190},
            {1180, 4.4, 170},
            {1830, 3.6, 250},
            {90, 2.5, 170},
            {650, 1.4, 150}},
           palette::white, hex(0x9DBBDD), hex(0xDCEBFA));
}

void mountains(cairo_t* cr, const LayerFrame& f) {
    const std::vector<Peak> back = {{150, 2.3, 260},  {520, 2.85, 330},  {900, 2.2, 240},
                                    {1230, 2.7, 300}, {1640, 2.45, 280}, {1960, 2.0, 220}};
    const std::vector<Peak> front = {
        {330, 1.5, 260}, {760, 1.8, 300}, {1100, 1.4, 220}, {1450, 1.75, 280}, {1820, 1.35, 240}};
    const double bottom = f.py(f.band.bottom_y);
    // The fill, the snow caps and the second outline all call this one function, so the three
    // follow the same edge; a change to the peaks needs no other edit.
    auto back_ridge = [&](double x) { return peak_ridge(f, back, 0.5, x); };
    ground(cr, f, back_ridge, 2.9, hex(0xB7B6EE), hex(0xD9DDF7), hex(0x7D78B8));
    snow_caps(cr, f, back, back_ridge, 2.4, 0.55, palette::white);
    // The caps cover the inner half of the ridge's outline; draw it again on top.
    ridge_path(cr, kW, bottom, back_ridge);
    set_colour(cr, hex(0x7D78B8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ground(
        cr, f, [&](double x) { return peak_ridge(f, front, 0.1, x); }, 1.8, hex(0x93B9EC),
        hex(0xC3DBF5), hex(0x6A86C2));
}

void hills(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    // The ridge adds a broad wave and two finer ones. Their cycle counts are whole numbers so that
    // the ridge can meet itself where the tile repeats.
    auto back = [&](double x) {
        return f.py(0.75 + 0.32 * wave(x, 3, 0.5) + 0.16 * wave(x, 7, 1.3) + 0.06 * wave(x, 13, 0));
    };
    auto front = [&](double x) {
        return f.py(0.2 + 0.28 * wave(x, 2, 2.1) + 0.14 * wave(x, 5, 0.4) + 0.05 * wave(x, 11, 1));
    };
    ground(cr, f, back, 1.3, hex(0xA8DC7A), hex(0xC9EBA2), hex(0x5E9A48));
    Rng rng(405);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.uniform(0, kW);
        const double r = rng.uniform(9, 15);
        // Position and radius are drawn before wrapped is called, so the lambda uses no random
        // numbers and paints the same bush each time it runs.
        wrapped(cr, kW, [&] {
            // The centre lies r + 6 below the ridge, so the top of the bush is 6 px under the edge
            // whatever its size: with r = 9 the centre is 15 px down and the top 6.
            circle(cr, x, back(x) + r + 6, r);
            fill_outlined(cr, hex(0x6DB95A), 3, hex(0x4A8A3E));
        });
    }
    ground(cr, f, front, 0.6, hex(0x7CCB58), hex(0xA6DE7E), hex(0x4C8C3C));
    // Patchwork field lines on the near hill.
    cairo_save(cr);
    ridge_path(cr, kW, bottom, front);
    // The clip keeps the field lines inside the hill. cairo_clip also empties the path, so the
    // ridge itself is not stroked along with them.
    cairo_clip(cr);
    set_colour(cr, hex(0x5FAE47), 0.6);
    cairo_set_line_width(cr, 3);
    for (int k = 1; k <= 3; ++k) {
        cairo_new_sub_path(cr);
        for (double x = -8; x <= kW + 8; x += 8) {
            // The lines run 26, 52 and 78 px below the ridge and sway by 8 px, with 5, 6 and 7
            // cycles for k = 1, 2 and 3, so they do not run parallel.
            const double y = front(x) + 26.0 * k + 8 * wave(x, 4 + k, k * 0.7);
            cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The painters pick from these lists with rng.below(6) for walls and rng.below(5) for roofs. Those
// numbers must match the list lengths; removing a colour alone would let an index run past the
// end.
const Rgb kWalls[] = {hex(0xFFE3B3), hex(0xFFD1DC), hex(0xD6E9FF),
                      hex(0xFFF3A8), hex(0xE2F5D0), hex(0xF3D9FF)};
const Rgb kRoofs[] = {hex(0xE8553A), hex(0x4D7FD8), hex(0x9A5BC9), hex(0xF08A2E), hex(0x3FA36A)};

HouseLook town_look(Rgb wall, Rgb roof, double line) {
    HouseLook look{wall, roof};
    look.ink = kTownInk;
    look.glass = kGlass;
    look.line = line;
    return look;
}

// Draws in local coordinates with the origin at the tower's bottom left corner, so the scale also
// shrinks the line widths. The parameter named ground hides the kit function of that name inside
// this body.
void clock_tower(cairo_t* cr, double left, double ground, double scale, double line) {
    const Rgb ink = kTownInk;
    cairo_save(cr);
    cairo_translate(cr, left, ground);
    cairo_scale(cr, scale, scale);
    const double x = 0;
    const double base = 0;
    rounded_rect(cr, x, base - 170, 44, 176, 4);
    fill_outlined(cr, hex(0xFFF1DA), line, ink);
    cairo_move_to(cr, x - 8, base - 168);
    cairo_line_to(cr, x + 22, base - 214);
    cairo_line_to(cr, x + 52, base - 168);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x3FA36A), line, ink);
    circle(cr, x + 22, base - 140, 15);
    fill_outlined(cr, palette::white, line, ink);
    set_colour(cr, ink);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x + 22, base - 140);
    cairo_line_to(cr, x + 22, base - 150);
    cairo_move_to(cr, x + 22, base - 140);
    cairo_line_to(cr, x + 29, base - 138);
    cairo_stroke(cr);
    windows(cr, x + 4, base - 112, 36, 100, 10, line * 0.8, kGlass, ink);
    cairo_restore(cr);
}

// Works in two passes: the first lays out the buildings from left to right, the second paints
// them. All random numbers are used in the first pass, so painting cannot disturb the layout.
void town(cairo_t* cr, const LayerFrame& f) {
    auto land = [&](double x) { return f.py(-0.38 + 0.05 * wave(x, 6, 0.3)); };
    const double base = f.py(-0.45);
    Rng rng(303);
    struct Item {
        int kind;
        double x, w, h;
        int wall, roof;
    };
    std::vector<Item> items;
    double x = 10;
    bool tower_done = false;
    while (x < kW - 60) {
        // Braces evaluate from left to right, which fixes the order of the draws as kind, wall,
        // roof. Three results out of five give a house, the other two a block.
        Item item{rng.below(5) < 3 ? 0 : 1, x, 0, 0, rng.below(6), rng.below(5)};
        // The first building to start beyond x = 900 is turned into the clock tower, and the flag
        // keeps it the only one. Its height is still drawn below but not used in painting.
        if (!tower_done && x > 900) {
            item.kind = 2;
            tower_done = true;
        }
        item.w = item.kind == 0 ? rng.uniform(36, 54) : item.kind == 1 ? rng.uniform(30, 46) : 30;
        item.h = item.kind == 0 ? rng.uniform(26, 38) : rng.uniform(54, 92);
        items.push_back(item);
        x += item.w + rng.uniform(4, 16) + (item.kind == 0 ? 6 : 0);
    }
    for (const Item& it : items) {
        const HouseLook look = town_look(kWalls[it.wall], kRoofs[it.roof], 2.5);
        wrapped(cr, kW, [&] {
            switch (it.kind) {
                case 0:
                    house(cr, it.x, base, it.w, it.h, look);
                    break;
                case 1:
                    block(cr, it.x, base, it.w, it.h, look, 7);
                    break;
                default:
                    // At scale 0.66 the 44 px body becomes about 29 px, which fits the width of 30
                    // reserved in the layout, and the 3.5 px line becomes about 2.3, close to the
                    // 2.5 of the houses.
                    clock_tower(cr, it.x, base, 0.66, 3.5);
                    break;
            }
        });
    }
    // Painted last to hide the foot of the buildings: the land dips to about -0.43 at its lowest,
    // still above their base at -0.45.
    ground(cr, f, land, -0.3, hex(0x8FD56A), hex(0x9FDC7C), hex(0x5E9A48));
}

void trees_and_houses(cairo_t* cr, const LayerFrame& f) {
    const double k = f.px_per_unit();
    Rng rng(202);
    const Rgb greens[] = {hex(0x3FA34A), hex(0x56B948), hex(0x2E8F4E), hex(0x7CC242)};
    double x = 30;
    while (x < kW - 40) {
        // One result in five is a house, 4 is a pine, and 1 to 3 are round trees.
        const int kind = rng.below(5);
        const double base = f.py(-0.78) + rng.uniform(0, 10);
        if (kind == 0) {
            const double w = rng.uniform(120, 160);
            const double h = rng.uniform(80, 100);
            const Rgb wall = kWalls[rng.below(6)];
            const Rgb roof = kRoofs[rng.below(5)];
            wrapped(cr, kW, [&] { house(cr, x, base, w, h, town_look(wall, roof, 4.5)); });
            x += w + rng.uniform(30, 70);
        } else {
            const double h = rng.uniform(1.3, 2.2) * k;
            const Rgb leaves = greens[rng.below(4)];
            const bool round = kind != 4;
            wrapped(cr, kW, [&] {
                if (round) {
                    round_tree(cr, x, base, h, leaves, kTrunk, kTreeInk);
                } else {
                    pine(cr, x, base, h, leaves, kTreeInk, false);
                }
            });
            x += h * 0.55 + rng.uniform(10, 80);
        }
    }
    ground(
        cr, f, [&](double px) { return f.py(-0.85 + 0.06 * wave(px, 5, 1.7)); }, -0.8,
        hex(0x6CC84E), hex(0x7FD05E), kGrassInk);
}

void daisy(cairo_t* cr, double x, double y, double r, Rgb petals) {
    flower(cr, x, y, r, petals, hex(0xFFC83D), kTownInk);
}

void fields(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    auto land = [&](double x) { return f.py(-1.2 + 0.04 * wave(x, 3, 0.2)); };
    ground(cr, f, land, -1.2, hex(0x8EDB5E), hex(0x78CF52), kGrassInk);
    // Rows of crops and a yellow rapeseed patch.
    cairo_save(cr);
    ridge_path(cr, kW, bottom, land);
    cairo_clip(cr);
    for (int row = 0; row < 5; ++row) {
        const double y = f.py(-1.38 - row * 0.16);
        cairo_new_sub_path(cr);
        for (double x = -8; x <= kW + 8; x += 8) {
            cairo_line_to(cr, x, y + 3 * wave(x, 8, row));
        }
        set_colour(cr, row % 2 == 0 ? hex(0xB7E36B) : hex(0x62B94A));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    Rng rng(101);
    // These dots and the bushes further down share one generator, so a different number of dots
    // also moves and resizes the bushes.
    for (int i = 0; i < 90; ++i) {
        const double x = rng.uniform(0, kW);
        const double y = f.py(rng.uniform(-1.95, -1.35));
        const Rgb c = rng.below(3) == 0 ? palette::white : hex(0xFFE14D);
        wrapped(cr, kW, [&] {
            circle(cr, x, y, 5);
            fill_plain(cr, c);
        });
    }
    cairo_restore(cr);
    // A wooden fence along the field; posts every 64 px tile exactly.
    const Rgb wood = hex(0xFFF0D6);
    const Rgb ink = hex(0x7A5230);
    for (double y : {f.py(-0.98), f.py(-1.12)}) {
        // The rails start 10 px before the left edge and end 10 px after the right one, which
        // leaves their rounded ends off the canvas and lets them run on into the next tile.
        rounded_rect(cr, -10, y - 5, kW + 20, 10, 5);
        fill_outlined(cr, wood, 3, ink);
    }
    for (double x = 20; x < kW; x += 64) {
        rounded_rect(cr, x - 6, f.py(-0.88), 12, f.py(-1.25) - f.py(-0.88), 5);
        fill_outlined(cr, wood, 3, ink);
    }
    for (int i = 0; i < 9; ++i) {
        const double x = rng.uniform(0, kW);
        const double r = rng.uniform(22, 34);
        wrapped(cr, kW, [&] {
            circle(cr, x - r * 0.6, f.py(-1.22) - r * 0.5, r * 0.7);
            circle(cr, x + r * 0.5, f.py(-1.22) - r * 0.55, r * 0.75);
            circle(cr, x, f.py(-1.22) - r * 0.8, r * 0.8);
            fill_silhouette(cr, hex(0x4FAE45), 3.5, hex(0x2F6A2E));
        });
    }
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    RailLook look{hex(0x76CC55), hex(0x63BE4A), hex(0x6DC94F), hex(0x4FAE43),
                  hex(0x58B84A), hex(0x47A33F), kGrassInk};
    look.ballast_top = hex(0xC9BDB0);
    look.ballast_bottom = hex(0xA4968A);
    look.stone_dark = hex(0x8E8178);
    look.stone_light = hex(0xE0D6CB);
    railway(cr, f, look, [&] {
        // Seeding inside the callback gives the same daisies however often railway calls it.
        Rng rng(77);
        for (int i = 0; i < 40; ++i) {
            const double x = rng.uniform(0, kW);
            const double y = f.py(rng.uniform(-2.45, -2.05));
            const Rgb c = rng.below(2) == 0 ? palette::white : palette::pink;
            wrapped(cr, kW, [&] { daisy(cr, x, y, 5, c); });
        }
    });
}

// The stem is h long and the head rises 20 px above it, so h = 20 gives a flower 40 px tall. The
// head also reaches 4 px below the stem's tip, which hides the joint.
void tulip(cairo_t* cr, double x, double base, double h, Rgb c) {
    set_colour(cr, hex(0x2A7A2E));
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - h);
    cairo_stroke(cr);
    ellipse(cr, x + 8, base - h * 0.4, 9, 4);
    fill_outlined(cr, hex(0x56B948), 2.5, hex(0x2A5A26));
    const double top = base - h;
    cairo_move_to(cr, x - 12, top - 18);
    cairo_line_to(cr, x - 6, top - 10);
    cairo_line_to(cr, x, top - 20);
    cairo_line_to(cr, x + 6, top - 10);
    cairo_line_to(cr, x + 12, top - 18);
    cairo_curve_to(cr, x + 14, top - 2, x + 6, top + 4, x, top + 4);
    cairo_curve_to(cr, x - 6, top + 4, x - 14, top - 2, x - 12, top - 18);
    cairo_close_path(cr);
    fill_outlined(cr, c, 3.5, hex(0x4A2A3A));
}

void front_grass(cairo_t* cr, const LayerFrame& f) {
    auto top = [&](double x) {
        return f.py(-3.35 + 0.06 * wave(x, 7, 0.4) + 0.03 * wave(x, 17, 1.1));
    };
    Rng rng(55);
    const Rgb tulips[] = {hex(0xFF4D5E), hex(0xFFD23F), hex(0xFF8FC7), hex(0xFF8A2B)};
    // The tufts come before the ground, which covers their roots 10 px below the edge. The tulips
    // and daisies come after it, since they stand on the grass itself.
    for (int i = 0; i < 70; ++i) {
        const double x = rng.uniform(0, kW);
        const double h = rng.uniform(16, 30);
        wrapped(cr, kW, [&] { grass_tuft(cr, x, top(x) + 10, h, hex(0x5CC24A), hex(0x2A5A26)); });
    }
    ground(cr, f, top, -3.3, hex(0x4DB543), hex(0x3E9C3A), hex(0x2A5A26), 4.5);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.uniform(0, kW);
        const double h = rng.uniform(20, 32);
        const Rgb c = tulips[rng.below(4)];
        wrapped(cr, kW, [&] { tulip(cr, x, top(x) + 14, h, c); });
    }
    for (int i = 0; i < 50; ++i) {
        const double x = rng.uniform(0, kW);
        const double y = rng.uniform(top(x) + 18, f.py(-3.95));
        wrapped(cr, kW, [&] { daisy(cr, x, y, 6, palette::white); });
    }
}

void street(cairo_t* cr, const LayerFrame& f) {
    RoadLook look{hex(0x4DB543)};
    look.kerb_top = hex(0xF4F1EA);
    look.kerb_bottom = hex(0xC9C4BC);
    look.asphalt_top = hex(0x6A6D7C);
    look.asphalt_bottom = hex(0x5A5D6C);
    look.dash = hex(0xFFF6E0);
    scenery::road(cr, f, look);
}

}  // namespace

void register_bg0_sprites(Catalogue& catalogue) {
    catalogue.add(layer_sprite("bg0_sky", scenery::band::sky, sky));
    catalogue.add(layer_sprite("bg0_bg05", scenery::band::bg05, mountains));
    catalogue.add(layer_sprite("bg0_bg04", scenery::band::bg04, hills));
    catalogue.add(layer_sprite("bg0_bg03", scenery::band::bg03, town));
    catalogue.add(layer_sprite("bg0_bg02", scenery::band::bg02, trees_and_houses));
    catalogue.add(layer_sprite("bg0_bg01", scenery::band::bg01, fields));
    catalogue.add(layer_sprite("bg0_bg00", scenery::band::bg00, embankment));
    catalogue.add(layer_sprite("bg0_fb01", scenery::band::fb01, front_grass));
    catalogue.add(layer_sprite("bg0_fb02", scenery::band::fb02, street));

    // Pieces shifted so that the seam between the two pieces of each layer lies on screen.
    PreviewDef preview{"bg0 with sl_0, layer seams at x -4", {}};
    constexpr double kShift = 12;
    // The names must match the sprites added above. Larger z lies further back, from the sky at 65
    // to the street at 25.
    const struct {
        const char* layer;
        double y, z;
    } layers[] = {{"bg0_sky", -0.7, 65},   {"bg0_bg05", 0.6, 60},   {"bg0_bg04", -0.74, 55},
                  {"bg0_bg03", -0.74, 50}, {"bg0_bg02", -0.74, 45}, {"bg0_bg01", -0.74, 40},
                  {"bg0_bg00", -0.7, 35},  {"bg0_fb01", -0.74, 30}, {"bg0_fb02", -1.67, 25}};
    for (const auto& l : layers) {
        preview.items.push_back({l.layer, kShift, l.y, l.z, kLayerScale, ""});
        // The second piece sits at 12 - 31.97 = -19.97. The midpoint of the two is -3.985, which
        // is the seam at x -4 named in the title.
        preview.items.push_back({l.layer, kShift - 31.97, l.y, l.z, kLayerScale, ""});
    }
    // With z at 32.5 it stands between the embankment at 35 and the front grass at 30. The wheels
    // at 32.4 and the rod at 32.3 come in front of it.
    preview.items.push_back({"sl_0", 0.9, -0.8, 32.5, kLayerScale, ""});
    preview.items.push_back({"sl_rod", 0, 0, 32.3, kLayerScale, "sl_0"});
    preview.items.push_back({"sl_wheel", 0, 0, 32.4, kLayerScale, "sl_0"});
    preview.items.push_back({"sl_wheel_small", 0, 0, 32.4, kLayerScale, "sl_0"});
    catalogue.add(std::move(preview));
}

}  // namespace assetgen
