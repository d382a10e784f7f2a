// The extras of some background sets: falling petals and snow, the dolphins and the jet.
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit2.h"

namespace assetgen {

namespace {

// Draws petals, snowflakes, two dolphins and a jet as vector shapes and adds them to a Catalogue
// through register_extra_sprites. The two large tiles go through overlay_tile, which scatters
// pieces from a fixed seed and hands every copy of a piece an identically seeded generator, so the
// drawing callback gives the same shape wherever the piece wraps. The dolphin and the jet are
// stacks of closed outlines in fixed pixel coordinates, where later shapes cover earlier ones, so
// the order of the blocks is part of the picture.
constexpr double kPi = std::numbers::pi;
// Both the size of the tile sprites and the distance by which overlay_tile wraps its pieces; the
// seams only meet while the two are equal.
constexpr int kOverlaySide = 1024;
const Rgb kPetal = hex(0xFFB9D2);
const Rgb kPetalInk = hex(0xB9487A);
const Rgb kFlakeInk = hex(0x7C9CD0);

void snowflake(cairo_t* cr, double x, double y, double r, double a) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    // Each turn adds one spoke with two side twigs, then rotates by 60 degrees. With r = 16 the
    // twigs leave the spoke 8.8 px out and end 12.8 px out, 4.48 px to either side.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -r);
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_line_to(cr, -r * 0.28, -r * 0.8);
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_line_to(cr, r * 0.28, -r * 0.8);
        cairo_rotate(cr, kPi / 3);
    }
    // The path outlives the restore, so all six arms are still there to be stroked, while the
    // caller gets its own transform back.
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, kFlakeInk);
    cairo_set_line_width(cr, std::max(3.0, r * 0.34));
    // Keeps the path for the white stroke on top. At r = 16 the ink is 5.44 px wide and the white
    // 2.88 px, leaving a rim of 1.28 px. The minimum widths only take over below a radius of about
    // 9.
    cairo_stroke_preserve(cr);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, std::max(1.5, r * 0.18));
    cairo_stroke(cr);
}

// A soft round flake for the overlay: from afar most snow reads as dots.
void snow_dot(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    // The outline stays at 1.5 px up to a radius of 6 and grows after that, reaching 2.25 px at 9,
    // so the smallest dots keep a visible edge.
    fill_outlined(cr, palette::white, std::max(1.5, r * 0.25), kFlakeInk);
}

// A square of scattered pieces that tiles both ways.
template <typename Draw>
void overlay_tile(int count, std::uint64_t seed, Draw draw) {
    Rng rng(seed);
    const double side = kOverlaySide;
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(0, side);
        const double y = rng.uniform(0, side);
        // One seed per piece, taken from the main sequence. Because the callback draws from its
        // own generator, it can use more or fewer random values without moving the pieces that
        // follow.
        const std::uint64_t own = rng.next();
        // Nine copies, one tile apart, let a piece cut by one edge carry on at the opposite one: a
        // piece at x = 1020 is also drawn at x = -4. Copies that fall wholly outside are clipped
        // by cairo. This holds for pieces smaller than the tile.
        for (double dx : {-side, 0.0, side}) {
            for (double dy : {-side, 0.0, side}) {
                // Must be made afresh for each copy. One generator shared by the nine would move
                // on after the first, and the halves at the seams would differ in size, turn or
                // colour.
                Rng shape(own);
                draw(x + dx, y + dy, shape);
            }
        }
    }
}

void dolphin(cairo_t* cr, Rgb back, Rgb belly) {
    const Rgb ink = hex(0x22365A);
    // Arched body from the tail (left, low) to the beak (right), curving up in a leap.
    cairo_move_to(cr, 196, 78);
    cairo_curve_to(cr, 186, 50, 150, 26, 108, 28);
    cairo_curve_to(cr, 70, 30, 40, 56, 28, 92);
    cairo_line_to(cr, 40, 96);
    cairo_curve_to(cr, 60, 76, 90, 66, 120, 70);
    cairo_curve_to(cr, 150, 74, 172, 84, 196, 86);
    cairo_close_path(cr);
    // Shades from a lighter tint at the top to the plain colour at the bottom, so one back colour
    // is enough to define a whole dolphin.
    fill_gradient_outlined(cr, 28, lighter(back, 0.15), 96, back, 5, ink);
    // The pale belly along the lower edge.
    cairo_move_to(cr, 190, 84);
    cairo_curve_to(cr, 170, 82, 150, 70, 120, 66);
    cairo_curve_to(cr, 96, 62, 76, 68, 60, 78);
    cairo_curve_to(cr, 84, 60, 120, 56, 150, 62);
    cairo_curve_to(cr, 168, 66, 182, 74, 190, 84);
    cairo_close_path(cr);
    fill_plain(cr, belly);
    // Dorsal fin, flipper and tail flukes.
    cairo_move_to(cr, 92, 33);
    cairo_curve_to(cr, 90, 16, 80, 8, 68, 6);
    cairo_curve_to(cr, 76, 16, 76, 30, 72, 40);
    cairo_close_path(cr);
    fill_outlined(cr, back, 4.5, ink);
    cairo_move_to(cr, 128, 70);
    cairo_curve_to(cr, 126, 86, 116, 96, 104, 100);
    cairo_curve_to(cr, 108, 90, 108, 80, 112, 68);
    cairo_close_path(cr);
    fill_outlined(cr, back, 4.5, ink);
    cairo_move_to(cr, 34, 94);
    cairo_curve_to(cr, 20, 92, 8, 98, 4, 108);
    cairo_curve_to(cr, 16, 106, 26, 108, 32, 100);
    cairo_curve_to(cr, 30, 110, 34, 120, 44, 124);
    cairo_curve_to(cr, 44, 112, 44, 104, 40, 96);
    cairo_close_path(cr);
    fill_outlined(cr, back, 4.5, ink);
    // The beak and a happy face.
    cairo_move_to(cr, 188, 70);
    cairo_curve_to(cr, 200, 70, 212, 74, 214, 80);
    cairo_curve_to(cr, 208, 86, 198, 86, 190, 84);
    cairo_close_path(cr);
    fill_outlined(cr, lighter(back, 0.2), 4, ink);
    ellipse(cr, 168, 58, 6, 7.5);
    fill_plain(cr, ink);
    // The glint sits 2 px right of and 3 px above the eye's centre, and has to follow the dark
    // ellipse or it would be covered.
    circle(cr, 170, 55, 2.4);
    fill_plain(cr, palette::white);
    ellipse(cr, 178, 72, 7, 4);
    fill_plain(cr, palette::pink, 0.9);
    cairo_new_sub_path(cr);
    // Angles grow clockwise on screen, so going from 27 to 126 degrees passes through the lowest
    // point and the mouth curves into a smile.
    cairo_arc(cr, 186, 68, 9, 0.15 * kPi, 0.7 * kPi);
    set_colour(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    gloss(cr, 100, 36, 40, 8, 0.55);
}

SpriteDef dolphin_sprite(std::string name, Rgb back, Rgb belly) {
    SpriteDef def{std::move(name), 220, 130,
                  [back, belly](cairo_t* cr) { dolphin(cr, back, belly); }};
    // The body hangs below its pivot, so at the water line the dolphin is still mostly under.
    def.pivot = {0.5, 0.72};
    return def;
}

void jet(cairo_t* cr) {
    const Rgb ink = hex(0x2A3050);
    const Rgb body = palette::white;
    const Rgb stripe = hex(0x3C7BE0);
    // The contrail: overlapping puffs that thin out and fade behind the plane.
    for (int i = 0; i < 14; ++i) {
        const double x = 206 - i * 14.0;
        const double r = 12 - i * 0.55;
        const double wobble = (i % 2 == 0) ? -2 : 2;
        circle(cr, x, 82 + wobble, r);
        fill_plain(cr, palette::white, 0.92 - i * 0.06);
        circle(cr, x - 6, 104 - wobble, r * 0.85);
        fill_plain(cr, palette::white, 0.85 - i * 0.055);
    }
    // Far wing behind the body.
    cairo_move_to(cr, 320, 80);
    cairo_line_to(cr, 286, 42);
    cairo_line_to(cr, 300, 40);
    cairo_line_to(cr, 352, 78);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xC9D6EA), 4, ink);
    // Tail fin.
    cairo_move_to(cr, 214, 78);
    cairo_line_to(cr, 204, 18);
    cairo_curve_to(cr, 210, 12, 222, 12, 228, 18);
    cairo_line_to(cr, 262, 74);
    cairo_close_path(cr);
    fill_outlined(cr, stripe, 4.5, ink);
    // Body with a rounded nose.
    cairo_move_to(cr, 206, 74);
    cairo_curve_to(cr, 220, 66, 250, 64, 280, 64);
    cairo_line_to(cr, 400, 64);
    cairo_curve_to(cr, 430, 64, 446, 78, 446, 90);
    cairo_curve_to(cr, 446, 102, 430, 110, 404, 110);
    cairo_line_to(cr, 270, 110);
    cairo_curve_to(cr, 240, 110, 218, 100, 206, 74);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, 64, body, 110, hex(0xDCE4F2), 5, ink);
    rounded_rect(cr, 226, 92, 200, 8, 4);
    fill_plain(cr, stripe);
    for (int i = 0; i < 8; ++i) {
        // The centres run from x = 262 to 381. A ninth window would land at 398, on top of the eye
        // at 404.
        circle(cr, 262 + i * 17.0, 80, 5);
        fill_outlined(cr, hex(0x8FD0F5), 2.5, ink);
    }
    // Cockpit window as a friendly eye, and a smile at the nose.
    cairo_move_to(cr, 412, 72);
    cairo_curve_to(cr, 424, 72, 434, 78, 438, 84);
    cairo_line_to(cr, 414, 84);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x8FD0F5), 3, ink);
    ellipse(cr, 404, 84, 4.5, 6);
    fill_plain(cr, ink);
    circle(cr, 405.5, 81.5, 1.8);
    fill_plain(cr, palette::white);
    ellipse(cr, 418, 96, 7, 4);
    fill_plain(cr, palette::pink, 0.9);
    // Drops any current point, which cairo_arc would otherwise join to the start of the smile with
    // a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 428, 92, 8, 0.25 * kPi, 0.8 * kPi);
    set_colour(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Near wing and engine.
    cairo_move_to(cr, 300, 96);
    cairo_line_to(cr, 356, 96);
    cairo_line_to(cr, 300, 140);
    cairo_line_to(cr, 282, 140);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xE6ECF7), 4.5, ink);
    // Follows the wing so that the engine shows in front of it.
    rounded_rect(cr, 300, 112, 46, 18, 9);
    fill_outlined(cr, hex(0xB8C4D8), 4, ink);
    // A small blade in the stripe colour across the tail end, drawn late so that the body doesn't
    // cover it.
    cairo_move_to(cr, 226, 84);
    cairo_line_to(cr, 190, 98);
    cairo_line_to(cr, 200, 102);
    cairo_line_to(cr, 240, 92);
    cairo_close_path(cr);
    fill_outlined(cr, stripe, 3.5, ink);
    gloss(cr, 280, 68, 100, 6, 0.7);
}

}  // namespace

void register_extra_sprites(Catalogue& catalogue) {
    // One falling petal and one flake: the overlays move many copies of them.
    SpriteDef petal{"sakura_petal", 40, 32, [](cairo_t* cr) {
                        scenery::petal(cr, 20, 16, 30, -0.3, kPetal, kPetalInk, 3);
                    }};
    catalogue.add(std::move(petal));
    catalogue.add(
        SpriteDef{"yuki_flake", 40, 40, [](cairo_t* cr) { snowflake(cr, 20, 20, 16, 0.0); }});
    // Whole-screen tiles of scattered petals and snow on a clear ground.
    catalogue.add(SpriteDef{"sakura_petals", kOverlaySide, kOverlaySide, [](cairo_t* cr) {
                                // The 46 petals become 414 drawing calls, nine for each. The seed
                                // fixes the layout, so changing it or the count gives a different
                                // tile.
                                overlay_tile(46, 7101, [cr](double x, double y, Rng& r) {
                                    const double size = r.uniform(16, 28);
                                    // About one petal in four takes the paler pink.
                                    const Rgb c = r.below(4) == 0 ? hex(0xFFE3EC) : kPetal;
                                    scenery::petal(cr, x, y, size, r.uniform(0, kPi), c, kPetalInk,
                                                   2.5);
                                });
                            }});
    catalogue.add(SpriteDef{"yuki_snow", kOverlaySide, kOverlaySide, [](cairo_t* cr) {
                                overlay_tile(70, 7201, [cr](double x, double y, Rng& r) {
                                    // Roughly a quarter of the pieces are six-armed flakes, and
                                    // the rest are the simpler dots.
                                    if (r.below(4) == 0) {
                                        snowflake(cr, x, y, r.uniform(10, 16), r.uniform(0, kPi));
                                    } else {
                                        snow_dot(cr, x, y, r.uniform(4, 9));
                                    }
                                });
                            }});
    catalogue.add(dolphin_sprite("iruka", hex(0x4F9DE0), hex(0xE4F4FF)));
    catalogue.add(dolphin_sprite("iruka_2", hex(0x9A86E0), hex(0xF2EDFF)));
    SpriteDef plane{"jet", 460, 150, jet};
    // 330 px from the left lies within the plane's body, which spans 206 to 446. The picture's own
    // middle, 230, would be near the tail, because the contrail takes up the left side.
    plane.pivot = {330.0 / 460.0, 0.5};
    catalogue.add(std::move(plane));
}

}  // namespace assetgen
