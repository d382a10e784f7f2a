/*
 * Paints the scenery layers' contents and registers a whole set of them. register_set pairs each
 * layer shape with the matching painter of a SetPictures, adds one sprite per layer and composes a
 * preview of them with a train. The other functions are building blocks for such painters. Strips
 * repeat sideways, so shapes that may cross an edge go through wrapped and ridges are built from
 * whole waves or periodic distances. Heights read through the LayerFrame are world units growing
 * upwards, while plain x, y and sizes are pixels growing downwards; several functions take both.
 */
#include "scenery_kit2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::scenery {

namespace {

constexpr double kPi = std::numbers::pi;

// Ties a layer's shape to the SetPictures member that paints it, so one loop can serve any set.
struct LayerSlot {
    const scenery_geometry::LayerShape& shape;
    Painter SetPictures::*painter;
};

const LayerSlot kSlots[] = {
    {scenery_geometry::layer("sky"), &SetPictures::sky},
    {scenery_geometry::layer("bg05"), &SetPictures::bg05},
    {scenery_geometry::layer("bg04"), &SetPictures::bg04},
    {scenery_geometry::layer("bg03"), &SetPictures::bg03},
    {scenery_geometry::layer("bg02"), &SetPictures::bg02},
    {scenery_geometry::layer("bg01"), &SetPictures::bg01},
    {scenery_geometry::layer("bg00"), &SetPictures::bg00},
    {scenery_geometry::layer("fb01"), &SetPictures::fb01},
    {scenery_geometry::layer("fb02"), &SetPictures::fb02},
};

}  // namespace

// Names join the set's number and the layer's name, so set 3 gets bg3_sky and bg3_bg05. The
// preview refers to its sprites by these same names.
void register_set(Catalogue& catalogue, int set, const std::string& place,
                  const SetPictures& pictures, const std::vector<PreviewItem>& extras) {
    const std::string prefix = "bg" + std::to_string(set) + "_";
    // The seam between the two pieces of each layer lies on screen, at x -4.
    PreviewDef preview{prefix + "preview: " + place, {}};
    // Pieces are centred on their x, so with copies at 12 and one piece width to the left, the
    // seam falls half a piece width left of 12.
    constexpr double kShift = 12;
    for (const LayerSlot& slot : kSlots) {
        const std::string name = prefix + std::string(slot.shape.name);
        const LayerBand layer_band = band::of(slot.shape);
        catalogue.add(layer_sprite(name, layer_band, pictures.*slot.painter));
        // The sky stands still at x 0; only the strips scroll.
        const std::vector<double> places =
            slot.painter == &SetPictures::sky
                ? std::vector<double>{0}
                : std::vector<double>{kShift, kShift - scenery_geometry::kPieceWidth};
        for (double x : places) {
            preview.items.push_back({name, x, layer_band.origin_y, slot.shape.z, kLayerScale, ""});
        }
    }
    preview.items.push_back({"sl_0", 0.9, -0.8, 32.5, kLayerScale, ""});
    // The rod and the wheels name sl_0 in their last field and carry zero offsets; only the body
    // has a place of its own.
    preview.items.push_back({"sl_rod", 0, 0, 32.3, kLayerScale, "sl_0"});
    preview.items.push_back({"sl_wheel", 0, 0, 32.4, kLayerScale, "sl_0"});
    preview.items.push_back({"sl_wheel_small", 0, 0, 32.4, kLayerScale, "sl_0"});
    preview.items.insert(preview.items.end(), extras.begin(), extras.end());
    catalogue.add(std::move(preview));
}

// cycles is an int so that the wave ends the strip at the value it began with; a fractional count
// would leave a step at the seam.
double wave(double x, int cycles, double phase) {
    return std::sin(2 * kPi * cycles * x / kW + phase);
}

// Places count shapes at random x, the same ones on every run for a given seed. fn gets a
// generator of its own, so it may draw as many numbers as it likes without moving the shapes that
// follow. Adding a draw from the outer generator, though, would change every later shape.
void scatter(cairo_t* cr, int count, std::uint64_t seed,
             const std::function<void(double x, Rng& rng)>& fn) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(0, kW);
        // Each shape gets its own generator so the three wrapped copies come out alike.
        const std::uint64_t own = rng.next();
        wrapped(cr, kW, [&] {
            Rng shape(own);
            fn(x, shape);
        });
    }
}

// Mind the units: ridge returns pixels, while top_y is a world height. The gradient starts at
// top_y and not at the ridge itself, so top_y should lie near the ridge's crest.
void ground(cairo_t* cr, const LayerFrame& f, const std::function<double(double)>& ridge,
            double top_y, Rgb top, Rgb bottom, Rgb ink, double line) {
    const double floor = f.py(f.band.bottom_y);
    ridge_path(cr, kW, floor, ridge);
    fill_gradient_outlined(cr, f.py(top_y), top, floor, bottom, line, ink);
}

void sky_fill(cairo_t* cr, const LayerFrame& f, Rgb top, Rgb horizon, double horizon_y) {
    // The rectangle covers the strip's full height, while the gradient reaches the horizon colour
    // already at horizon_y.
    cairo_rectangle(cr, 0, 0, kW, f.py(f.band.bottom_y));
    fill_vgradient(cr, 0, top, f.py(horizon_y), horizon);
    cairo_new_path(cr);
}

// Rays come first, then the disc, then the face on top. Each ray runs from 1.16 r to 1.7 r, so for
// r 100 there is a gap of 16 pixels between the disc's edge and the ray.
void sun(cairo_t* cr, double x, double y, double r, const SunLook& look) {
    if (look.with_rays) {
        for (int i = 0; i < 12; ++i) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, 2 * kPi * i / 12);
            rounded_rect(cr, r * 1.16, -r * 0.15, r * 0.54, r * 0.3, r * 0.15);
            // Cairo fixes path points by the transform in force when they are added, and restore
            // does not touch the path. The ray keeps its rotation while the fill and outline are
            // made in the caller's own coordinates.
            cairo_restore(cr);
            fill_outlined(cr, look.rays, 4, look.ink);
        }
    }
    circle(cr, x, y, r);
    fill_gradient_outlined(cr, y - r, look.light, y + r, look.deep, 5, look.ink);
    friendly_face(cr, x, y + r * 0.08, r * 1.14);
}

void moon(cairo_t* cr, double x, double y, double r) {
    const Rgb ink = hex(0xB08A2E);
    // The crescent is the disc less a shifted disc: clipped to the disc, even-odd does the cut.
    cairo_save(cr);
    circle(cr, x, y, r);
    cairo_clip(cr);
    // cairo_clip has used up the path, so the disc is laid down again, now with the smaller disc
    // that bites into it. The bite sticks out beyond the left edge, and even-odd would paint that
    // part as well; the clip hides it.
    circle(cr, x, y, r);
    circle(cr, x - r * 0.5, y - r * 0.25, r * 0.8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_colour(cr, hex(0xFFE98A));
    cairo_fill_preserve(cr);
    set_colour(cr, ink);
    // The clip also hides the outer half of the line along the disc's edge, so 5 pixels show there
    // and the full 10 along the bite.
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The restore has already brought back the caller's fill rule; this sets winding whatever that
    // rule was.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A sleeping eye and a small smile on the lit side.
    const double ex = x + r * 0.6;
    const double ey = y - r * 0.02;
    set_colour(cr, ink);
    cairo_set_line_width(cr, r * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // With y growing downwards, angles between 0 and pi lie on the lower half of the circle, so
    // the arc sags like a closed eyelid.
    cairo_arc(cr, ex, ey, r * 0.11, 0.1 * kPi, 0.9 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, ex - r * 0.12, ey + r * 0.36, r * 0.13, 0.2 * kPi, 0.8 * kPi);
    cairo_stroke(cr);
    ellipse(cr, ex + r * 0.12, ey + r * 0.2, r * 0.1, r * 0.06);
    fill_plain(cr, palette::pink, 0.85);
}

// A spot's x and w are pixels but its y is a world height. Each cloud is painted whole, shade
// included, inside wrapped, so one that crosses an edge goes on at the other side.
void clouds(cairo_t* cr, const LayerFrame& f, const std::vector<CloudSpot>& spots, Rgb fill,
            Rgb ink, Rgb shade) {
    for (const CloudSpot& c : spots) {
        wrapped(cr, kW, [&] {
            cloud_path(cr, c.x, f.py(c.y), c.w);
            fill_silhouette(cr, fill, 4, ink);
            ellipse(cr, c.x + c.w * 0.05, f.py(c.y) - c.w * 0.05, c.w * 0.38, c.w * 0.05);
            fill_plain(cr, shade);
        });
    }
}

void bird(cairo_t* cr, double x, double y, double span, Rgb ink) {
    cairo_move_to(cr, x - span / 2, y - span * 0.12);
    cairo_curve_to(cr, x - span * 0.3, y - span * 0.3, x - span * 0.1, y - span * 0.2, x, y);
    cairo_curve_to(cr, x + span * 0.1, y - span * 0.2, x + span * 0.3, y - span * 0.3, x + span / 2,
                   y - span * 0.12);
    set_colour(cr, ink);
    // Below a span of 25 pixels the line stays at 2.5, so that distant birds do not fade away.
    cairo_set_line_width(cr, std::max(2.5, span * 0.1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Each peak is a cosine bell, and the highest one at x wins; they are not summed, so overlapping
// peaks never rise above their own tops. With floor 0, top 4 and half width 200, the height is 4
// at the peak, 2 at 100 pixels away and 0 from 200 on. The distance goes around the strip, which
// makes the result periodic as ridge_path needs.
double peak_ridge(const LayerFrame& f, const std::vector<Peak>& peaks, double floor_y, double x) {
    double y = floor_y;
    for (const Peak& p : peaks) {
        const double d = periodic_distance(x, p.x, kW) / p.half_width;
        if (d < 1) {
            y = std::max(y, floor_y + (p.top - floor_y) * 0.5 * (1 + std::cos(kPi * d)));
        }
    }
    return f.py(y);
}

// ridge must be the same function the mountains were painted with, as the snow is cut to the area
// below it. Peaks lower than min_top stay bare.
void snow_caps(cairo_t* cr, const LayerFrame& f, const std::vector<Peak>& peaks,
               const std::function<double(double)>& ridge, double min_top, double depth, Rgb snow) {
    const double bottom = f.py(f.band.bottom_y);
    for (const Peak& p : peaks) {
        if (p.top < min_top) {
            continue;
        }
        wrapped(cr, kW, [&] {
            cairo_save(cr);
            ridge_path(cr, kW, bottom, ridge);
            cairo_clip(cr);
            // depth is in world units: a top of 3 with depth 0.5 puts the snow line at 2.5. Where
            // the ridge runs below that line the clip leaves nothing to see.
            const double cap = f.py(p.top - depth);
            cairo_move_to(cr, p.x - p.half_width, 0);
            cairo_line_to(cr, p.x + p.half_width, 0);
            // Runs back from right to left to close the shape under its top edge. Odd points lie
            // 12 pixels lower, which gives the snow its jagged hem.
            for (int i = 8; i >= -8; --i) {
                const double x = p.x + p.half_width * i / 8.0;
                cairo_line_to(cr, x, cap + ((i % 2 == 0) ? 0 : 12));
            }
            cairo_close_path(cr);
            fill_plain(cr, snow);
            cairo_restore(cr);
        });
    }
}

// Fits as many square panes as leave a fair gap, then spreads the rest of the space evenly. For w
// 100 and size 16, 84 / 30.4 gives 2 columns and gaps of 22.7 pixels. There is always at least one
// pane, so in a wall narrower than the pane the gap turns negative and the pane overhangs equally
// on both sides.
void windows(cairo_t* cr, double x, double y, double w, double h, double size, double line,
             Rgb glass, Rgb ink) {
    const int cols = std::max(1, static_cast<int>((w - size) / (size * 1.9)));
    const int rows = std::max(1, static_cast<int>((h - size) / (size * 1.9)));
    const double gap_x = (w - cols * size) / (cols + 1);
    const double gap_y = (h - rows * size) / (rows + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            rounded_rect(cr, x + gap_x + c * (size + gap_x), y + gap_y + r * (size + gap_y), size,
                         size, size * 0.25);
            fill_outlined(cr, glass, line, ink);
        }
    }
}

// Painted from back to front: the chimney first, so that the roof covers its foot, then wall,
// roof, snow, windows and door. x is the wall's left edge, the eaves reach 0.12 w beyond it on
// both sides, and the wall goes 6 pixels below base.
void house(cairo_t* cr, double x, double base, double w, double h, const HouseLook& look) {
    if (look.chimney) {
        rounded_rect(cr, x + w * 0.62, base - h - w * 0.42, w * 0.14, w * 0.4, 2);
        fill_outlined(cr, hex(0xB06A4A), look.line, look.ink);
    }
    rounded_rect(cr, x, base - h, w, h + 6, 4);
    fill_outlined(cr, look.wall, look.line, look.ink);
    cairo_move_to(cr, x - w * 0.12, base - h + 2);
    cairo_line_to(cr, x + w / 2, base - h - w * 0.5);
    cairo_line_to(cr, x + w * 1.12, base - h + 2);
    cairo_close_path(cr);
    fill_outlined(cr, look.roof, look.line, look.ink);
    if (look.snow) {
        // A thick blanket over the upper roof, hanging down in soft bumps; the eaves show.
        const Point apex{x + w / 2, base - h - w * 0.5 - w * 0.07};
        const Point left{x - w * 0.16, base - h + 2};
        const Point right{x + w * 1.16, base - h + 2};
        auto along = [&](Point from, Point to, double t) {
            return Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        };
        // The blanket stops at 72 percent of the way from apex to eaves, which leaves the lower
        // roof in sight.
        const Point l = along(apex, left, 0.72);
        const Point r = along(apex, right, 0.72);
        cairo_move_to(cr, apex.x, apex.y);
        cairo_line_to(cr, r.x, r.y);
        constexpr int kBumps = 5;
        // The path stands at r, and each curve starts where the last one ended: the first goes
        // from 1.0 to 0.8 of the way from l to r. Both control points lie 0.09 w lower, so every
        // piece sags into a bump, and the last one ends at l.
        for (int i = kBumps; i > 0; --i) {
            const Point a = along(l, r, i / static_cast<double>(kBumps));
            const Point c = along(l, r, (i - 0.5) / kBumps);
            const Point e = along(l, r, (i - 1.0) / kBumps);
            cairo_curve_to(cr, a.x, a.y + w * 0.09, c.x, c.y + w * 0.09, e.x, e.y);
        }
        cairo_close_path(cr);
        fill_outlined(cr, palette::white, look.line, hex(0x7C8FB8));
    }
    // With a door, the panes keep to the left half. For w 100 they have 50 pixels from x + 2,
    // ending at 52, and the door begins at 60.
    windows(cr, x + 2, base - h + 4, look.door ? w * 0.5 : w - 4, h - 8, std::max(6.0, w * 0.16),
            look.line * 0.8, look.glass, look.ink);
    if (look.door) {
        rounded_rect(cr, x + w * 0.6, base - h * 0.55, w * 0.24, h * 0.55 + 4, w * 0.08);
        fill_outlined(cr, hex(0xB9774E), look.line, look.ink);
    }
}

void block(cairo_t* cr, double x, double base, double w, double h, const HouseLook& look,
           double window) {
    rounded_rect(cr, x, base - h, w, h + 6, 5);
    fill_outlined(cr, look.wall, look.line, look.ink);
    // The roof slab overhangs by 3 pixels on each side and ends 4 below the wall's top; the
    // windows' area begins another 4 below that.
    rounded_rect(cr, x - 3, base - h - 8, w + 6, 12, 4);
    fill_outlined(cr, look.roof, look.line, look.ink);
    windows(cr, x + 3, base - h + 8, w - 6, h - 12, window, look.line * 0.8, look.glass, look.ink);
}

void round_tree(cairo_t* cr, double x, double base, double h, Rgb leaves, Rgb trunk, Rgb ink) {
    rounded_rect(cr, x - h * 0.07, base - h * 0.5, h * 0.14, h * 0.5 + 6, 4);
    fill_outlined(cr, trunk, 4, ink);
    const double r = h * 0.3;
    circle(cr, x - r * 0.7, base - h * 0.6, r * 0.8);
    circle(cr, x + r * 0.7, base - h * 0.58, r * 0.85);
    // The top circle's centre is one radius below the tip, so the tree is exactly h tall before
    // its outline. The crown also hides the trunk's upper end.
    circle(cr, x, base - h + r, r);
    fill_silhouette(cr, leaves, 4, ink);
    circle(cr, x - r * 0.35, base - h + r * 0.75, r * 0.3);
    fill_plain(cr, lighter(leaves, 0.35), 0.8);
}

void pine(cairo_t* cr, double x, double base, double h, Rgb leaves, Rgb ink, bool snow) {
    rounded_rect(cr, x - h * 0.05, base - h * 0.25, h * 0.1, h * 0.25 + 6, 3);
    fill_outlined(cr, hex(0x9A6440), 4, ink);
    // Tiers go from the top down, each overlapping the one above. For h 100 they start 0, 22 and
    // 44 below the tip, are 38 high and have half widths of 20, 28 and 36. The last ends 18 above
    // base, which covers the top of the 25 high trunk.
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
        if (snow) {
            // Snow sits on the upper part of each tier, with a scalloped lower edge.
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x + half * 0.35, top + h * 0.1, x + half * 0.6, top + h * 0.17,
                           x + half * 0.7, top + h * 0.2);
            // Odd points hang 0.05 h lower. In C++ a negative odd number leaves -1, so the test
            // against 0 works on both sides of the middle.
            for (int i = 3; i >= -3; --i) {
                cairo_line_to(cr, x + half * 0.7 * i / 3.0,
                              top + h * (0.2 + ((i % 2 == 0) ? 0.0 : 0.05)));
            }
            cairo_curve_to(cr, x - half * 0.6, top + h * 0.17, x - half * 0.35, top + h * 0.1, x,
                           top);
            cairo_close_path(cr);
            fill_outlined(cr, palette::white, 2.5, hex(0x7C8FB8));
        }
    }
}

// Petal centres lie on a circle of radius r, so the flower reaches 1.75 r. The petals overlap but
// leave a small hole, up to about 0.34 r from the middle, which the centre disc of 0.55 r covers.
void flower(cairo_t* cr, double x, double y, double r, Rgb petals, Rgb centre, Rgb ink) {
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5;
        circle(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.75);
    }
    fill_silhouette(cr, petals, std::max(1.5, r * 0.3), ink);
    circle(cr, x, y, r * 0.55);
    fill_plain(cr, centre);
}

// h is the left blade's height; the right one stands 1.2 h tall.
void grass_tuft(cairo_t* cr, double x, double base, double h, Rgb c, Rgb ink) {
    cairo_move_to(cr, x - 10, base);
    cairo_curve_to(cr, x - 8, base - h * 0.6, x - 14, base - h * 0.9, x - 16, base - h);
    cairo_curve_to(cr, x - 4, base - h * 0.7, x - 2, base - h * 0.5, x, base - h * 0.35);
    cairo_curve_to(cr, x + 2, base - h * 0.8, x + 6, base - h * 1.1, x + 8, base - h * 1.2);
    cairo_curve_to(cr, x + 8, base - h * 0.7, x + 10, base - h * 0.4, x + 12, base);
    cairo_close_path(cr);
    fill_outlined(cr, c, 3.5, ink);
}

// x and y are the petal's middle, size its length and a its turn in radians. The path is outlined
// after the restore and keeps the turn it was built with.
void petal(cairo_t* cr, double x, double y, double size, double a, Rgb c, Rgb ink, double line) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    const double s = size / 2;
    // A rounded drop with the little notch of a cherry petal at its wide end.
    cairo_move_to(cr, -s, 0);
    cairo_curve_to(cr, -s * 0.6, -s * 0.75, s * 0.5, -s * 0.8, s, -s * 0.3);
    cairo_line_to(cr, s * 0.7, 0);
    cairo_line_to(cr, s, s * 0.3);
    cairo_curve_to(cr, s * 0.5, s * 0.8, -s * 0.6, s * 0.75, -s, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_outlined(cr, c, line, ink);
}

// For h 100 the body has radius 30 and the head radius 21, centred 76.8 above base, so the two
// overlap by 4.2. The hat rises to about 108, a little over h.
void snowman(cairo_t* cr, double x, double base, double h, Rgb scarf) {
    const Rgb ink = hex(0x4A5A80);
    const double rb = h * 0.3;
    const double rh = h * 0.21;
    circle(cr, x, base - rb, rb);
    fill_gradient_outlined(cr, base - 2 * rb, palette::white, base, hex(0xD6E4F5), 4, ink);
    const double hy = base - 2 * rb - rh * 0.8;
    circle(cr, x, hy, rh);
    fill_gradient_outlined(cr, hy - rh, palette::white, hy + rh, hex(0xDCE8F7), 4, ink);
    // A red bucket for a hat.
    cairo_move_to(cr, x - rh * 0.7, hy - rh * 0.7);
    cairo_line_to(cr, x - rh * 0.5, hy - rh * 1.5);
    cairo_line_to(cr, x + rh * 0.5, hy - rh * 1.5);
    cairo_line_to(cr, x + rh * 0.7, hy - rh * 0.7);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xE5483E), 3.5, ink);
    friendly_face(cr, x, hy + rh * 0.1, rh * 1.3);
    cairo_move_to(cr, x, hy + rh * 0.05);
    cairo_line_to(cr, x + rh * 0.55, hy + rh * 0.18);
    cairo_line_to(cr, x, hy + rh * 0.3);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xFF8A2B), 2, ink);
    // The scarf comes after both balls so that it hides the joint between them; its band and
    // hanging end share one path.
    rounded_rect(cr, x - rh * 0.9, hy + rh * 0.75, rh * 1.8, rh * 0.42, rh * 0.2);
    rounded_rect(cr, x + rh * 0.3, hy + rh * 0.9, rh * 0.4, rh * 0.9, rh * 0.15);
    fill_silhouette(cr, scarf, 3, ink);
    for (double dy : {0.45, 0.85}) {
        circle(cr, x, base - 2 * rb + rb * dy * 1.2, rb * 0.09);
        fill_plain(cr, ink);
    }
}

void sea(cairo_t* cr, const LayerFrame& f, double surface_y, const SeaLook& look, int cycles) {
    const double bottom = f.py(f.band.bottom_y);
    ridge_path(cr, kW, bottom,
               [&](double x) { return f.py(surface_y) + 3 * wave(x, cycles, 0.7); });
    // The gradient is tied to fixed world heights, not to surface_y, so seas with different
    // surfaces have the same colour at the same height.
    fill_gradient_outlined(cr, f.py(0.3), look.top, f.py(-1.6), look.bottom, 4, look.ink);
}

void crests(cairo_t* cr, const LayerFrame& f, double y, double spacing, double size, Rgb c) {
    // The spacing is only a wish: it is adjusted so that a whole number of crests fits the strip.
    // Where it would fit 10.4 times, there are 10 crests slightly further apart.
    const int n = static_cast<int>(std::lround(kW / spacing));
    const double step = kW / n;
    const double py = f.py(y);
    for (int i = 0; i < n; ++i) {
        // Every second crest moves right by a fifth of a step to break the regular row: with a
        // step of 100 the centres are 50, 170, 250 and 370.
        const double x = (i + 0.5) * step + ((i % 2 == 0) ? 0 : step * 0.2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x - size * 0.5, py, size * 0.5, kPi, 2 * kPi);
        // The first arc ends at x, just where this one begins, so the two arches form a single
        // stroke with a point between them.
        cairo_arc(cr, x + size * 0.5, py, size * 0.5, kPi, 2 * kPi);
        set_colour(cr, c, 0.85);
        cairo_set_line_width(cr, std::max(2.5, size * 0.22));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void sailboat(cairo_t* cr, double x, double waterline, double s, Rgb hull, Rgb sail) {
    const Rgb ink = hex(0x2E3450);
    rounded_rect(cr, x - s * 0.03, waterline - s * 1.05, s * 0.06, s * 0.95, s * 0.02);
    fill_outlined(cr, hex(0x9A6A48), 2.5, ink);
    cairo_move_to(cr, x + s * 0.06, waterline - s * 1.0);
    cairo_curve_to(cr, x + s * 0.35, waterline - s * 0.7, x + s * 0.5, waterline - s * 0.4,
                   x + s * 0.52, waterline - s * 0.24);
    cairo_line_to(cr, x + s * 0.06, waterline - s * 0.24);
    cairo_close_path(cr);
    fill_outlined(cr, sail, 3, ink);
    cairo_move_to(cr, x - s * 0.06, waterline - s * 0.85);
    cairo_line_to(cr, x - s * 0.06, waterline - s * 0.24);
    cairo_line_to(cr, x - s * 0.4, waterline - s * 0.24);
    cairo_close_path(cr);
    fill_outlined(cr, palette::white, 3, ink);
    // The hull is last because it covers the mast's foot, which reaches 0.1 s below the deck. Its
    // keel lies 0.06 s under the waterline.
    cairo_move_to(cr, x - s * 0.55, waterline - s * 0.2);
    cairo_line_to(cr, x + s * 0.6, waterline - s * 0.2);
    cairo_curve_to(cr, x + s * 0.5, waterline + s * 0.02, x + s * 0.4, waterline + s * 0.06,
                   x + s * 0.3, waterline + s * 0.06);
    cairo_line_to(cr, x - s * 0.35, waterline + s * 0.06);
    cairo_curve_to(cr, x - s * 0.45, waterline + s * 0.04, x - s * 0.5, waterline - s * 0.05,
                   x - s * 0.55, waterline - s * 0.2);
    cairo_close_path(cr);
    fill_outlined(cr, hull, 3, ink);
}

// lean is a share of the height: 0.2 with h 100 moves the crown 20 pixels right, and a negative
// value bends it left.
void palm(cairo_t* cr, double x, double base, double h, double lean, Rgb leaves) {
    const Rgb ink = hex(0x3A3A22);
    const double tx = x + lean * h;
    const double ty = base - h;
    cairo_move_to(cr, x - h * 0.05, base + 4);
    cairo_curve_to(cr, x - h * 0.04, base - h * 0.5, tx - h * 0.1, ty + h * 0.3, tx - h * 0.03, ty);
    cairo_line_to(cr, tx + h * 0.03, ty);
    cairo_curve_to(cr, tx - h * 0.04, ty + h * 0.3, x + h * 0.04, base - h * 0.5, x + h * 0.05,
                   base + 4);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xC08A52), 3.5, ink);
    for (int i = 0; i < 6; ++i) {
        // The six fronds fan out from -0.95 pi to 0.95 pi, with odd ones turned by a further 0.1
        // radians.
        const double a = kPi * (-0.95 + 0.38 * i) + ((i % 2 == 0) ? 0.0 : 0.1);
        const double len = h * 0.48;
        const double ex = tx + len * std::cos(a);
        // The fan is flattened to 0.6 and every tip lowered by 0.3 len, so even level fronds
        // droop. For h 100 the first tip ends about 47 pixels left of the crown and 10 below it.
        const double ey = ty + len * std::sin(a) * 0.6 + len * 0.3;
        const double mx = tx + len * 0.5 * std::cos(a);
        const double my = ty + len * 0.5 * std::sin(a) * 0.6 - len * 0.12;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx - len * 0.12, my - len * 0.14, ex, ey - len * 0.1, ex, ey);
        cairo_curve_to(cr, ex - len * 0.15, ey - len * 0.02, mx + len * 0.12, my + len * 0.16, tx,
                       ty);
        cairo_close_path(cr);
        fill_outlined(cr, leaves, 3.5, ink);
    }
    for (double dx : {-0.06, 0.06}) {
        circle(cr, tx + dx * h, ty + h * 0.06, h * 0.055);
        fill_outlined(cr, hex(0x8A5A2E), 2.5, ink);
    }
}

// Paints two tracks from back to front: the berm, the back bed and its rail, the ground between,
// the caller's decoration, then the front bed, rail and front ground. That order makes each part
// hide the lower edge of the one behind it.
void railway(cairo_t* cr, const LayerFrame& f, const RailLook& look,
             const std::function<void()>& decorate) {
    const double bottom = f.py(f.band.bottom_y);
    auto stones = [&](double top, double low, std::uint64_t seed) {
        // The bed starts and ends 10 pixels outside the strip, so the outline of its short sides
        // never shows at the seam.
        rounded_rect(cr, -10, top, kW + 20, low - top, 6);
        fill_gradient_outlined(cr, top, look.ballast_top, low, look.ballast_bottom, 4,
                               hex(0x5A4A4A));
        // Seven stones for each pixel of depth: a bed 20 pixels deep gets 140.
        const int count = static_cast<int>((low - top) * 7);
        scatter(cr, count, seed, [&](double x, Rng& rng) {
            // The margins of 6 and 5 keep stones of radius up to 5 inside the bed; they need a bed
            // deeper than 11 pixels.
            const double y = rng.uniform(top + 6, low - 5);
            const double r = rng.uniform(2.5, 5);
            ellipse(cr, x, y, r * 1.3, r);
            fill_plain(cr, rng.below(2) == 0 ? look.stone_dark : look.stone_light);
        });
    };
    auto track = [&](double rail_top, double sleeper_w, double rail_h) {
        // Sleepers go under the rail, which overlaps their tops by 2 pixels. They keep an even
        // rhythm across the seam only if 32 divides kW.
        for (double x = 8; x < kW; x += 32) {
            rounded_rect(cr, x, rail_top + rail_h - 2, sleeper_w, rail_h * 1.3, 3);
            fill_outlined(cr, hex(0x9A6A48), 3, hex(0x4A3030));
        }
        rounded_rect(cr, -10, rail_top, kW + 20, rail_h, 2);
        fill_gradient_outlined(cr, rail_top, hex(0xE8ECF2), rail_top + rail_h, hex(0x858C9C), 3,
                               hex(0x3A3A4A));
    };
    ground(
        cr, f, [&](double x) { return f.py(-1.38 + 0.02 * wave(x, 9, 0.0)); }, -1.4, look.berm_top,
        look.berm_bottom, look.ink);
    // The seeds 7 here and 8 for the front bed give the two beds different stones.
    stones(f.py(kBackRailTop) + 4, f.py(kBackRailTop - 0.28), 7);
    track(f.py(kBackRailTop), 16, 8);
    ground(
        cr, f, [&](double x) { return f.py(-1.95 + 0.05 * wave(x, 4, 1.0)); }, -1.9,
        look.between_top, look.between_bottom, look.ink);
    // Whatever the caller paints here stands in front of the back track, and is covered by the
    // front one from 6 pixels below its rail's top.
    decorate();
    const double rail = f.py(kRailTop);
    // The plain fill's upper edge is hidden in turn by the front rail, which is 11 pixels high.
    cairo_rectangle(cr, -10, rail + 6, kW + 20, f.py(-3.3) - rail - 6);
    fill_plain(cr, look.between_bottom);
    stones(rail + 8, f.py(-3.28), 8);
    track(rail, 20, 11);
    cairo_rectangle(cr, -10, f.py(-3.3), kW + 20, bottom - f.py(-3.3) + 10);
    fill_gradient_outlined(cr, f.py(-3.3), look.front_top, bottom, look.front_bottom, 4, look.ink);
}

// Works down the strip from verge to kerb, asphalt, dashes and edge line at fixed world heights.
// The verge reaches 0.04 units behind the kerb so that no gap opens between them.
void road(cairo_t* cr, const LayerFrame& f, const RoadLook& look) {
    const double bottom = f.py(f.band.bottom_y);
    cairo_rectangle(cr, -10, f.py(-3.72), kW + 20, f.py(-3.9) - f.py(-3.72));
    fill_plain(cr, look.verge);
    const double kerb_top = f.py(-3.86);
    const double kerb_bottom = f.py(-4.08);
    // Each stone has 1 pixel free on both sides of its 64, so the joints stay even at the seam as
    // long as kW is a multiple of 64.
    for (double x = 0; x < kW; x += 64) {
        rounded_rect(cr, x + 1, kerb_top, 62, kerb_bottom - kerb_top, 4);
        fill_gradient_outlined(cr, kerb_top, look.kerb_top, kerb_bottom, look.kerb_bottom, 3.5,
                               hex(0x4A4650));
    }
    cairo_rectangle(cr, -10, kerb_bottom, kW + 20, bottom - kerb_bottom + 10);
    fill_gradient_outlined(cr, kerb_bottom, look.asphalt_top, bottom, look.asphalt_bottom, 4,
                           hex(0x3A3A48));
    const double mid = f.py(-4.72);
    // Every 128 pixels hold 24 free, 80 of dash and 24 free again. If 128 divides kW, no dash is
    // cut by the seam and the gaps there are the usual 48.
    for (double x = 24; x < kW; x += 128) {
        rounded_rect(cr, x, mid - 6, 80, 12, 6);
        fill_plain(cr, look.dash);
    }
    cairo_rectangle(cr, -10, f.py(-5.18), kW + 20, 8);
    fill_plain(cr, hex(0xF2F2F2));
}

}  // namespace assetgen::scenery
