// Background set 0: a sunny little town in the countryside, spring into summer.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kW = kLayerWidth;

// Where the child's train meets the rail, in world units; the embankment and the grass in
// front are built around it.
constexpr double kRailTop = -2.77;
constexpr double kBackRailTop = -1.52;

double wave(double x, int cycles, double phase) {
    return std::sin(2 * kPi * cycles * x / kW + phase);
}

void sky(cairo_t* cr, const LayerFrame& f) {
    cairo_rectangle(cr, 0, 0, kW, f.py(f.band.bottom_y));
    fill_vgradient(cr, 0, hex(0x52A9F2), f.py(-0.5), hex(0xCBEEFF));
    cairo_new_path(cr);

    const double sx = 1450;
    const double sy = f.py(3.1);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        cairo_save(cr);
        cairo_translate(cr, sx, sy);
        cairo_rotate(cr, a);
        rounded_rect(cr, 86, -11, 40, 22, 11);
        cairo_restore(cr);
        fill_outlined(cr, hex(0xFFC83D), 4, hex(0xE08A1E));
    }
    circle(cr, sx, sy, 74);
    fill_gradient_outlined(cr, sy - 74, hex(0xFFF07A), sy + 74, hex(0xFFC23D), 5, hex(0xE08A1E));
    friendly_face(cr, sx, sy + 6, 84);

    struct Cloud {
        double x, y, w;
    };
    const Cloud clouds[] = {{420, 3.9, 270},  {860, 2.8, 190}, {1180, 4.4, 170},
                            {1830, 3.6, 250}, {90, 2.5, 170},  {650, 1.4, 150}};
    for (const Cloud& c : clouds) {
        wrapped(cr, kW, [&] {
            cloud_path(cr, c.x, f.py(c.y), c.w);
            fill_silhouette(cr, palette::white, 4, hex(0x9DBBDD));
            ellipse(cr, c.x + c.w * 0.05, f.py(c.y) - c.w * 0.05, c.w * 0.38, c.w * 0.05);
            fill_plain(cr, hex(0xDCEBFA));
        });
    }
}

struct Peak {
    double x, top, half_width;
};

double mountain_ridge(const LayerFrame& f, const std::vector<Peak>& peaks, double floor_y,
                      double x) {
    double y = floor_y;
    for (const Peak& p : peaks) {
        const double d = periodic_distance(x, p.x, kW) / p.half_width;
        if (d < 1) {
            y = std::max(y, floor_y + (p.top - floor_y) * 0.5 * (1 + std::cos(kPi * d)));
        }
    }
    return f.py(y);
}

void mountains(cairo_t* cr, const LayerFrame& f) {
    const std::vector<Peak> back = {{150, 2.3, 260},  {520, 2.85, 330},  {900, 2.2, 240},
                                    {1230, 2.7, 300}, {1640, 2.45, 280}, {1960, 2.0, 220}};
    const std::vector<Peak> front = {
        {330, 1.5, 260}, {760, 1.8, 300}, {1100, 1.4, 220}, {1450, 1.75, 280}, {1820, 1.35, 240}};
    const double bottom = f.py(f.band.bottom_y);
    auto back_ridge = [&](double x) { return mountain_ridge(f, back, 0.5, x); };
    ridge_path(cr, kW, bottom, back_ridge);
    fill_gradient_outlined(cr, f.py(2.9), hex(0xB7B6EE), bottom, hex(0xD9DDF7), 4, hex(0x7D78B8));
    for (const Peak& p : back) {
        if (p.top < 2.4) {
            continue;
        }
        wrapped(cr, kW, [&] {
            cairo_save(cr);
            ridge_path(cr, kW, bottom, back_ridge);
            cairo_clip(cr);
            const double cap = f.py(p.top - 0.55);
            cairo_move_to(cr, p.x - p.half_width, 0);
            cairo_line_to(cr, p.x + p.half_width, 0);
            for (int i = 8; i >= -8; --i) {
                const double x = p.x + p.half_width * i / 8.0;
                cairo_line_to(cr, x, cap + ((i % 2 == 0) ? 0 : 10));
            }
            cairo_close_path(cr);
            fill_plain(cr, palette::white);
            cairo_restore(cr);
        });
    }
    ridge_path(cr, kW, bottom, back_ridge);
    set_colour(cr, hex(0x7D78B8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ridge_path(cr, kW, bottom, [&](double x) { return mountain_ridge(f, front, 0.1, x); });
    fill_gradient_outlined(cr, f.py(1.8), hex(0x93B9EC), bottom, hex(0xC3DBF5), 4, hex(0x6A86C2));
}

void hills(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    auto back = [&](double x) {
        return f.py(0.75 + 0.32 * wave(x, 3, 0.5) + 0.16 * wave(x, 7, 1.3) + 0.06 * wave(x, 13, 0));
    };
    auto front = [&](double x) {
        return f.py(0.2 + 0.28 * wave(x, 2, 2.1) + 0.14 * wave(x, 5, 0.4) + 0.05 * wave(x, 11, 1));
    };
    ridge_path(cr, kW, bottom, back);
    fill_gradient_outlined(cr, f.py(1.3), hex(0xA8DC7A), bottom, hex(0xC9EBA2), 4, hex(0x5E9A48));
    Rng rng(405);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.uniform(0, kW);
        const double r = rng.uniform(9, 15);
        wrapped(cr, kW, [&] {
            circle(cr, x, back(x) + r + 6, r);
            fill_outlined(cr, hex(0x6DB95A), 3, hex(0x4A8A3E));
        });
    }
    ridge_path(cr, kW, bottom, front);
    fill_gradient_outlined(cr, f.py(0.6), hex(0x7CCB58), bottom, hex(0xA6DE7E), 4, hex(0x4C8C3C));
    // Patchwork field lines on the near hill.
    cairo_save(cr);
    ridge_path(cr, kW, bottom, front);
    cairo_clip(cr);
    set_colour(cr, hex(0x5FAE47), 0.6);
    cairo_set_line_width(cr, 3);
    for (int k = 1; k <= 3; ++k) {
        cairo_new_sub_path(cr);
        for (double x = -8; x <= kW + 8; x += 8) {
            const double y = front(x) + 26.0 * k + 8 * wave(x, 4 + k, k * 0.7);
            cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

const Rgb kWalls[] = {hex(0xFFE3B3), hex(0xFFD1DC), hex(0xD6E9FF),
                      hex(0xFFF3A8), hex(0xE2F5D0), hex(0xF3D9FF)};
const Rgb kRoofs[] = {hex(0xE8553A), hex(0x4D7FD8), hex(0x9A5BC9), hex(0xF08A2E), hex(0x3FA36A)};

void windows(cairo_t* cr, double x, double y, double w, double h, double size, double line) {
    const int cols = std::max(1, static_cast<int>((w - size) / (size * 1.9)));
    const int rows = std::max(1, static_cast<int>((h - size) / (size * 1.9)));
    const double gap_x = (w - cols * size) / (cols + 1);
    const double gap_y = (h - rows * size) / (rows + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            rounded_rect(cr, x + gap_x + c * (size + gap_x), y + gap_y + r * (size + gap_y), size,
                         size, size * 0.25);
            fill_outlined(cr, hex(0x9ED8F7), line, hex(0x4A3A5A));
        }
    }
}

// A little house with a pitched roof; x is its left wall, base its ground line.
void house(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Rgb roof, double line,
           bool door) {
    const Rgb ink = hex(0x4A3A5A);
    rounded_rect(cr, x + w * 0.62, base - h - w * 0.42, w * 0.14, w * 0.4, 2);
    fill_outlined(cr, hex(0xB06A4A), line, ink);
    rounded_rect(cr, x, base - h, w, h + 6, 4);
    fill_outlined(cr, wall, line, ink);
    cairo_move_to(cr, x - w * 0.12, base - h + 2);
    cairo_line_to(cr, x + w / 2, base - h - w * 0.5);
    cairo_line_to(cr, x + w * 1.12, base - h + 2);
    cairo_close_path(cr);
    fill_outlined(cr, roof, line, ink);
    windows(cr, x + 2, base - h + 4, door ? w * 0.5 : w - 4, h - 8, std::max(6.0, w * 0.16),
            line * 0.8);
    if (door) {
        rounded_rect(cr, x + w * 0.6, base - h * 0.55, w * 0.24, h * 0.55 + 4, w * 0.08);
        fill_outlined(cr, hex(0xB9774E), line, ink);
    }
}

void building(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Rgb roof,
              double line) {
    const Rgb ink = hex(0x4A3A5A);
    rounded_rect(cr, x, base - h, w, h + 6, 5);
    fill_outlined(cr, wall, line, ink);
    rounded_rect(cr, x - 3, base - h - 8, w + 6, 12, 4);
    fill_outlined(cr, roof, line, ink);
    windows(cr, x + 3, base - h + 8, w - 6, h - 12, 7, line * 0.8);
}

void clock_tower(cairo_t* cr, double left, double ground, double scale, double line) {
    const Rgb ink = hex(0x4A3A5A);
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
    windows(cr, x + 4, base - 112, 36, 100, 10, line * 0.8);
    cairo_restore(cr);
}

void town(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    auto ground = [&](double x) { return f.py(-0.38 + 0.05 * wave(x, 6, 0.3)); };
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
        Item item{rng.below(5) < 3 ? 0 : 1, x, 0, 0, rng.below(6), rng.below(5)};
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
        wrapped(cr, kW, [&] {
            switch (it.kind) {
                case 0:
                    house(cr, it.x, base, it.w, it.h, kWalls[it.wall], kRoofs[it.roof], 2.5, true);
                    break;
                case 1:
                    building(cr, it.x, base, it.w, it.h, kWalls[it.wall], kRoofs[it.roof], 2.5);
                    break;
                default:
                    clock_tower(cr, it.x, base, 0.66, 3.5);
                    break;
            }
        });
    }
    ridge_path(cr, kW, bottom, ground);
    fill_gradient_outlined(cr, f.py(-0.3), hex(0x8FD56A), bottom, hex(0x9FDC7C), 4, hex(0x5E9A48));
}

void round_tree(cairo_t* cr, double x, double base, double h, Rgb leaves) {
    const Rgb ink = hex(0x2F4A2A);
    rounded_rect(cr, x - h * 0.07, base - h * 0.5, h * 0.14, h * 0.5 + 6, 4);
    fill_outlined(cr, hex(0x9A6440), 4, ink);
    const double r = h * 0.3;
    circle(cr, x - r * 0.7, base - h * 0.6, r * 0.8);
    circle(cr, x + r * 0.7, base - h * 0.58, r * 0.85);
    circle(cr, x, base - h + r, r);
    fill_silhouette(cr, leaves, 4, ink);
    circle(cr, x - r * 0.35, base - h + r * 0.75, r * 0.3);
    fill_plain(cr, lighter(leaves, 0.35), 0.8);
}

void pine(cairo_t* cr, double x, double base, double h, Rgb leaves) {
    const Rgb ink = hex(0x2F4A2A);
    rounded_rect(cr, x - 7, base - h * 0.25, 14, h * 0.25 + 6, 3);
    fill_outlined(cr, hex(0x9A6440), 4, ink);
    for (int k = 0; k < 3; ++k) {
        const double top = base - h + k * h * 0.22;
        const double half = h * (0.2 + 0.08 * k);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + half * 0.5, top + h * 0.15, x + half, top + h * 0.3, x + half,
                       top + h * 0.38);
        cairo_line_to(cr, x - half, top + h * 0.38);
        cairo_curve_to(cr, x - half, top + h * 0.3, x - half * 0.5, top + h * 0.15, x, top);
        cairo_close_path(cr);
        fill_outlined(cr, leaves, 4, ink);
    }
}

void trees_and_houses(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    const double k = f.px_per_unit();
    Rng rng(202);
    const Rgb greens[] = {hex(0x3FA34A), hex(0x56B948), hex(0x2E8F4E), hex(0x7CC242)};
    double x = 30;
    while (x < kW - 40) {
        const int kind = rng.below(5);
        const double base = f.py(-0.78) + rng.uniform(0, 10);
        if (kind == 0) {
            const double w = rng.uniform(120, 160);
            const double h = rng.uniform(80, 100);
            const Rgb wall = kWalls[rng.below(6)];
            const Rgb roof = kRoofs[rng.below(5)];
            wrapped(cr, kW, [&] { house(cr, x, base, w, h, wall, roof, 4.5, true); });
            x += w + rng.uniform(30, 70);
        } else {
            const double h = rng.uniform(1.3, 2.2) * k;
            const Rgb leaves = greens[rng.below(4)];
            const bool round = kind != 4;
            wrapped(cr, kW, [&] {
                if (round) {
                    round_tree(cr, x, base, h, leaves);
                } else {
                    pine(cr, x, base, h, leaves);
                }
            });
            x += h * 0.55 + rng.uniform(10, 80);
        }
    }
    auto ground = [&](double px) { return f.py(-0.85 + 0.06 * wave(px, 5, 1.7)); };
    ridge_path(cr, kW, bottom, ground);
    fill_gradient_outlined(cr, f.py(-0.8), hex(0x6CC84E), bottom, hex(0x7FD05E), 4, hex(0x3F8A3A));
}

void flower(cairo_t* cr, double x, double y, double r, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5;
        circle(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.75);
    }
    fill_silhouette(cr, petals, std::max(1.5, r * 0.3), hex(0x4A3A5A));
    circle(cr, x, y, r * 0.55);
    fill_plain(cr, hex(0xFFC83D));
}

void fields(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    auto ground = [&](double x) { return f.py(-1.2 + 0.04 * wave(x, 3, 0.2)); };
    ridge_path(cr, kW, bottom, ground);
    fill_gradient_outlined(cr, f.py(-1.2), hex(0x8EDB5E), bottom, hex(0x78CF52), 4, hex(0x3F8A3A));
    // Rows of crops and a yellow rapeseed patch.
    cairo_save(cr);
    ridge_path(cr, kW, bottom, ground);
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

void ballast(cairo_t* cr, double top, double bottom, std::uint64_t seed) {
    rounded_rect(cr, -10, top, kW + 20, bottom - top, 6);
    fill_gradient_outlined(cr, top, hex(0xC9BDB0), bottom, hex(0xA4968A), 4, hex(0x5A4A4A));
    Rng rng(seed);
    const int count = static_cast<int>((bottom - top) * 7);
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(0, kW);
        const double y = rng.uniform(top + 6, bottom - 5);
        const double r = rng.uniform(2.5, 5);
        const Rgb c = rng.below(2) == 0 ? hex(0x8E8178) : hex(0xE0D6CB);
        wrapped(cr, kW, [&] {
            ellipse(cr, x, y, r * 1.3, r);
            fill_plain(cr, c);
        });
    }
}

// Sleepers every 32 px and one rail seen from the side; the rail's top is at rail_top.
void track(cairo_t* cr, double rail_top, double sleeper_w, double rail_h) {
    for (double x = 8; x < kW; x += 32) {
        rounded_rect(cr, x, rail_top + rail_h - 2, sleeper_w, rail_h * 1.3, 3);
        fill_outlined(cr, hex(0x9A6A48), 3, hex(0x4A3030));
    }
    rounded_rect(cr, -10, rail_top, kW + 20, rail_h, 2);
    fill_gradient_outlined(cr, rail_top, hex(0xE8ECF2), rail_top + rail_h, hex(0x858C9C), 3,
                           hex(0x3A3A4A));
}

void embankment(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    // The back track on its own low berm.
    auto berm = [&](double x) { return f.py(-1.38 + 0.02 * wave(x, 9, 0.0)); };
    ridge_path(cr, kW, bottom, berm);
    fill_gradient_outlined(cr, f.py(-1.4), hex(0x76CC55), bottom, hex(0x63BE4A), 4, hex(0x3F8A3A));
    ballast(cr, f.py(kBackRailTop) + 4, f.py(kBackRailTop - 0.28), 7);
    track(cr, f.py(kBackRailTop), 16, 8);
    // Grass between the tracks, with a few flowers.
    auto slope = [&](double x) { return f.py(-1.95 + 0.05 * wave(x, 4, 1.0)); };
    ridge_path(cr, kW, bottom, slope);
    fill_gradient_outlined(cr, f.py(-1.9), hex(0x6DC94F), bottom, hex(0x4FAE43), 4, hex(0x3F8A3A));
    Rng rng(77);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.uniform(0, kW);
        const double y = f.py(rng.uniform(-2.45, -2.05));
        const Rgb c = rng.below(2) == 0 ? palette::white : palette::pink;
        wrapped(cr, kW, [&] { flower(cr, x, y, 5, c); });
    }
    // The main line the train runs on.
    const double rail = f.py(kRailTop);
    cairo_move_to(cr, -10, rail + 6);
    cairo_line_to(cr, kW + 10, rail + 6);
    cairo_line_to(cr, kW + 10, f.py(-3.3));
    cairo_line_to(cr, -10, f.py(-3.3));
    cairo_close_path(cr);
    fill_plain(cr, hex(0x4FAE43));
    ballast(cr, rail + 8, f.py(-3.28), 8);
    track(cr, rail, 20, 11);
    cairo_rectangle(cr, -10, f.py(-3.3), kW + 20, bottom - f.py(-3.3) + 10);
    fill_gradient_outlined(cr, f.py(-3.3), hex(0x58B84A), bottom, hex(0x47A33F), 4, hex(0x3F8A3A));
}

void grass_blades(cairo_t* cr, double x, double base, double h, Rgb c) {
    cairo_move_to(cr, x - 10, base);
    cairo_curve_to(cr, x - 8, base - h * 0.6, x - 14, base - h * 0.9, x - 16, base - h);
    cairo_curve_to(cr, x - 4, base - h * 0.7, x - 2, base - h * 0.5, x, base - h * 0.35);
    cairo_curve_to(cr, x + 2, base - h * 0.8, x + 6, base - h * 1.1, x + 8, base - h * 1.2);
    cairo_curve_to(cr, x + 8, base - h * 0.7, x + 10, base - h * 0.4, x + 12, base);
    cairo_close_path(cr);
    fill_outlined(cr, c, 3.5, hex(0x2A5A26));
}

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
    const double bottom = f.py(f.band.bottom_y);
    auto top = [&](double x) {
        return f.py(-3.35 + 0.06 * wave(x, 7, 0.4) + 0.03 * wave(x, 17, 1.1));
    };
    Rng rng(55);
    const Rgb tulips[] = {hex(0xFF4D5E), hex(0xFFD23F), hex(0xFF8FC7), hex(0xFF8A2B)};
    for (int i = 0; i < 70; ++i) {
        const double x = rng.uniform(0, kW);
        const double h = rng.uniform(16, 30);
        wrapped(cr, kW, [&] { grass_blades(cr, x, top(x) + 10, h, hex(0x5CC24A)); });
    }
    ridge_path(cr, kW, bottom, top);
    fill_gradient_outlined(cr, f.py(-3.3), hex(0x4DB543), bottom, hex(0x3E9C3A), 4.5,
                           hex(0x2A5A26));
    for (int i = 0; i < 26; ++i) {
        const double x = rng.uniform(0, kW);
        const double h = rng.uniform(20, 32);
        const Rgb c = tulips[rng.below(4)];
        wrapped(cr, kW, [&] { tulip(cr, x, top(x) + 14, h, c); });
    }
    for (int i = 0; i < 50; ++i) {
        const double x = rng.uniform(0, kW);
        const double y = rng.uniform(top(x) + 18, f.py(-3.95));
        wrapped(cr, kW, [&] { flower(cr, x, y, 6, palette::white); });
    }
}

void road(cairo_t* cr, const LayerFrame& f) {
    const double bottom = f.py(f.band.bottom_y);
    cairo_rectangle(cr, -10, f.py(-3.72), kW + 20, f.py(-3.9) - f.py(-3.72));
    fill_plain(cr, hex(0x4DB543));
    const double kerb_top = f.py(-3.86);
    const double kerb_bottom = f.py(-4.08);
    for (double x = 0; x < kW; x += 64) {
        rounded_rect(cr, x + 1, kerb_top, 62, kerb_bottom - kerb_top, 4);
        fill_gradient_outlined(cr, kerb_top, hex(0xF4F1EA), kerb_bottom, hex(0xC9C4BC), 3.5,
                               hex(0x4A4650));
    }
    cairo_rectangle(cr, -10, kerb_bottom, kW + 20, bottom - kerb_bottom + 10);
    fill_gradient_outlined(cr, kerb_bottom, hex(0x6A6D7C), bottom, hex(0x5A5D6C), 4, hex(0x3A3A48));
    const double mid = f.py(-4.72);
    for (double x = 24; x < kW; x += 128) {
        rounded_rect(cr, x, mid - 6, 80, 12, 6);
        fill_plain(cr, hex(0xFFF6E0));
    }
    cairo_rectangle(cr, -10, f.py(-5.18), kW + 20, 8);
    fill_plain(cr, hex(0xF2F2F2));
}

}  // namespace

void register_bg0_sprites(Catalogue& catalogue) {
    catalogue.add(layer_sprite("bg0_sky", {-0.7, -6.7, 5.3}, sky));
    catalogue.add(layer_sprite("bg0_bg05", {0.6, -1.0, 3.0}, mountains));
    catalogue.add(layer_sprite("bg0_bg04", {-0.74, -1.6, 1.55}, hills));
    catalogue.add(layer_sprite("bg0_bg03", {-0.74, -1.6, 1.45}, town));
    catalogue.add(layer_sprite("bg0_bg02", {-0.74, -2.0, 1.85}, trees_and_houses));
    catalogue.add(layer_sprite("bg0_bg01", {-0.74, -3.0, -0.6}, fields));
    catalogue.add(layer_sprite("bg0_bg00", {-0.7, -4.0, -1.2}, embankment));
    catalogue.add(layer_sprite("bg0_fb01", {-0.74, -4.4, -2.95}, front_grass));
    catalogue.add(layer_sprite("bg0_fb02", {-1.67, -5.3, -3.7}, road));

    // Pieces shifted so that the seam between the two pieces of each layer lies on screen.
    PreviewDef preview{"bg0 with sl_0, layer seams at x -4", {}};
    constexpr double kShift = 12;
    const struct {
        const char* layer;
        double y, z;
    } layers[] = {{"bg0_sky", -0.7, 65},   {"bg0_bg05", 0.6, 60},   {"bg0_bg04", -0.74, 55},
                  {"bg0_bg03", -0.74, 50}, {"bg0_bg02", -0.74, 45}, {"bg0_bg01", -0.74, 40},
                  {"bg0_bg00", -0.7, 35},  {"bg0_fb01", -0.74, 30}, {"bg0_fb02", -1.67, 25}};
    for (const auto& l : layers) {
        preview.items.push_back({l.layer, kShift, l.y, l.z, kLayerScale, ""});
        preview.items.push_back({l.layer, kShift - 31.97, l.y, l.z, kLayerScale, ""});
    }
    preview.items.push_back({"sl_0", 0.9, -0.8, 32.5, kLayerScale, ""});
    preview.items.push_back({"sl_rod", 0, 0, 32.3, kLayerScale, "sl_0"});
    preview.items.push_back({"sl_wheel", 0, 0, 32.4, kLayerScale, "sl_0"});
    preview.items.push_back({"sl_wheel_small", 0, 0, 32.4, kLayerScale, "sl_0"});
    catalogue.add(std::move(preview));
}

}  // namespace assetgen
