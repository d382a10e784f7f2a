// The button bar and what it drops: round picture buttons (fresh and used), level crossings,
// roadside items and tunnels for the eight background sets, the sweep, sparks, the compass
// badge and its sixteen labels, and the bar's sounds.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "synth_kit.h"
#include "text_boxes.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
// The side of a button picture in pixels. The icons draw at fixed coordinates around the centre,
// 75, so changing this moves the face but leaves the icons where they are.
constexpr int kButton = 150;

// Each set's colours: ground, accent and the hill of its tunnel.
struct SetLook {
    Rgb ground;
    Rgb accent;
    Rgb hill;
};
// The index is the set number used in the sprite names and in the cases of roadside, so the order
// here and the cases there have to change together.
constexpr SetLook kSets[8] = {
    {hex(0x6CC24A), hex(0xE8443A), hex(0x57A845)},  // sunny town
    {hex(0x8FD46A), hex(0xFF8FB8), hex(0x7CC45E)},  // cherry blossom
    {hex(0xF2DC9B), hex(0x2E8FE0), hex(0xC8B37A)},  // seaside
    {hex(0xF4F8FF), hex(0x5AA0E8), hex(0xDCE8F6)},  // snow
    {hex(0x7FD0C0), hex(0xFFB03A), hex(0x63B8A6)},  // island
    {hex(0xE0A85A), hex(0xC8502E), hex(0xB9884A)},  // autumn
    {hex(0x4E9A5A), hex(0x8E5ACF), hex(0x3F7F4B)},  // forest
    {hex(0x9FB6D8), hex(0xFFD23F), hex(0x7F97BD)},  // night city
};

// A round sticker-like button; `used` dims it, as a button that has done its job.
void button_face(cairo_t* cr, Rgb rim, bool used, const std::function<void(cairo_t*)>& icon) {
    // Paints from back to front: shadow, coloured rim, pale disc, icon, shine. Each shape call
    // sets up a path that the fill after it paints, so the pairs must stay together.
    const double c = kButton / 2.0;
    soft_shadow(cr, c, c + 8, 62, 62, 0.3);
    circle(cr, c, c, 66);
    fill_gradient_outlined(cr, 8, lighter(rim, 0.35), kButton - 8, rim, 7);
    circle(cr, c, c, 52);
    fill_plain(cr, palette::white, 0.92);
    // The icon is drawn straight onto the disc without clipping, so it has to keep itself within
    // the 52 pixel radius around the centre.
    icon(cr);
    gloss(cr, 40, 22, 70, 18, 0.45);
    // The grey goes on last and covers the whole disc, so rim, icon and shine dim by the same
    // amount. At 0.55 opacity the picture can still be made out.
    if (used) {
        circle(cr, c, c, 66);
        fill_plain(cr, palette::grey, 0.55);
    }
}

void icon_station(cairo_t* cr) {
    rounded_rect(cr, 40, 62, 70, 40, 6);
    fill_outlined(cr, palette::cream, 4);
    cairo_move_to(cr, 32, 66);
    cairo_line_to(cr, 75, 40);
    cairo_line_to(cr, 118, 66);
    cairo_close_path(cr);
    fill_outlined(cr, palette::red, 4);
    rounded_rect(cr, 66, 76, 18, 26, 3);
    fill_outlined(cr, palette::brown, 3);
}

// s is half the length of a board, and the thickness follows from it: s = 34 gives a board 68 long
// and about 12 thick. Both the button icon and the full-size crossing use it.
void crossing_sign(cairo_t* cr, double cx, double cy, double s) {
    for (double turn : {kPi / 4, -kPi / 4}) {
        // Each board is drawn around the origin after moving and turning the canvas. Restoring
        // afterwards stops the second turn from adding to the first, which would undo the cross.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, turn);
        rounded_rect(cr, -s, -s * 0.18, 2 * s, s * 0.36, 4);
        fill_outlined(cr, palette::yellow, 3.5);
        cairo_restore(cr);
    }
}

void icon_crossing(cairo_t* cr) {
    // The post comes first so that the sign and the two lamps cover it.
    rounded_rect(cr, 71, 50, 8, 56, 3);
    fill_outlined(cr, palette::charcoal, 3);
    crossing_sign(cr, 75, 58, 26);
    circle(cr, 62, 88, 8);
    fill_outlined(cr, palette::red, 3);
    circle(cr, 88, 88, 8);
    fill_outlined(cr, palette::red, 3);
}

void icon_item(cairo_t* cr) {
    star_path(cr, 75, 75, 34, 15, 5);
    fill_outlined(cr, palette::gold, 4);
    friendly_face(cr, 75, 78, 24);
}

void icon_tunnel(cairo_t* cr) {
    cairo_move_to(cr, 28, 104);
    // A curve doesn't reach its control points: with ends at 104 and controls at 30 the hill tops
    // out at 48.5. The portal below works the same way and peaks at 72.5, well inside the hill.
    cairo_curve_to(cr, 40, 30, 110, 30, 122, 104);
    cairo_close_path(cr);
    fill_outlined(cr, palette::green, 4);
    cairo_move_to(cr, 56, 104);
    cairo_curve_to(cr, 58, 62, 92, 62, 94, 104);
    cairo_close_path(cr);
    fill_outlined(cr, palette::charcoal, 4);
}

void icon_whistle(cairo_t* cr) {
    rounded_rect(cr, 60, 56, 30, 48, 8);
    fill_gradient_outlined(cr, 56, palette::gold, 104, hex(0xC8901A), 4);
    rounded_rect(cr, 54, 98, 42, 10, 4);
    fill_outlined(cr, palette::charcoal, 3);
    // The puffs climb to the right, at (58, 50), (74, 42) and (90, 34), each overlapping the one
    // before.
    for (int i = 0; i < 3; ++i) {
        cloud_path(cr, 58.0 + i * 16, 50.0 - i * 8, 22);
        fill_silhouette(cr, palette::white, 3);
    }
}

void icon_steam_train(cairo_t* cr) {
    rounded_rect(cr, 34, 66, 62, 30, 8);
    fill_outlined(cr, palette::red, 4);
    rounded_rect(cr, 90, 50, 28, 46, 5);
    fill_outlined(cr, palette::navy, 4);
    rounded_rect(cr, 42, 44, 14, 24, 3);
    fill_outlined(cr, palette::charcoal, 3);
    const WheelLook look;
    // The wheels come after the boiler and cab so that they cover the lower edges of both.
    for (double x : {50.0, 78.0, 106.0}) {
        wheel(cr, x, 100, 11, look, 3);
    }
}

void icon_background(cairo_t* cr) {
    const Rgb bands[] = {palette::red,   palette::orange, palette::yellow,
                         palette::green, palette::blue,   palette::purple};
    cairo_set_line_width(cr, 7);
    // The radii run 44, 37, 30, 23, 16, 9. The step equals the line width of 7, so the bands touch
    // without gaps; change one and the other has to follow.
    for (int i = 0; i < 6; ++i) {
        // cairo_arc draws a line from the current point if there is one, so the path is cleared to
        // keep the bands separate. With y pointing down, the angles from pi to 2 * pi trace the
        // upper half.
        cairo_new_path(cr);
        cairo_arc(cr, 75, 98, 44 - i * 7.0, kPi, 2 * kPi);
        set_colour(cr, bands[i]);
        cairo_stroke(cr);
    }
    // The two clouds are painted last to hide the cut ends of the bands.
    cloud_path(cr, 45, 104, 40);
    fill_silhouette(cr, palette::white, 3);
    cloud_path(cr, 105, 104, 40);
    fill_silhouette(cr, palette::white, 3);
}

// One body serves both fast trains, with its nose to the right. The maglev gets a solid beam
// beneath it where the other gets three wheels.
void icon_fast_train(cairo_t* cr, Rgb stripe, bool maglev) {
    cairo_move_to(cr, 26, 62);
    cairo_line_to(cr, 80, 62);
    cairo_curve_to(cr, 112, 62, 126, 82, 126, 96);
    cairo_line_to(cr, 26, 96);
    cairo_close_path(cr);
    fill_outlined(cr, palette::white, 4);
    cairo_rectangle(cr, 30, 84, 84, 6);
    fill_plain(cr, stripe);
    ellipse(cr, 104, 72, 10, 6);
    fill_outlined(cr, palette::sky_blue, 3);
    if (maglev) {
        rounded_rect(cr, 30, 100, 90, 8, 4);
        fill_outlined(cr, palette::purple, 3);
    } else {
        for (double x : {42.0, 64.0, 96.0}) {
            circle(cr, x, 100, 6);
            fill_outlined(cr, palette::charcoal, 2.5);
        }
    }
}

void icon_commuter(cairo_t* cr) {
    rounded_rect(cr, 30, 52, 90, 46, 10);
    fill_outlined(cr, hex(0xE8F2F8), 4);
    cairo_rectangle(cr, 33, 82, 84, 7);
    fill_plain(cr, palette::green);
    // The windows sit 22 apart, and the place where a fourth would start, 106, is left to the
    // face.
    for (double x : {40.0, 62.0, 84.0}) {
        rounded_rect(cr, x, 60, 16, 16, 3);
        fill_outlined(cr, palette::sky_blue, 2.5);
    }
    friendly_face(cr, 108, 70, 14);
    for (double x : {46.0, 104.0}) {
        circle(cr, x, 102, 6);
        fill_outlined(cr, palette::charcoal, 2.5);
    }
}

// A heap of coal with the fire it feeds.
void icon_coal(cairo_t* cr) {
    // The flames go first so that the coal covers their base, with the smaller yellow one inside
    // the orange.
    flame_path(cr, 75, 74, 44, 46);
    fill_outlined(cr, palette::orange, 4);
    flame_path(cr, 75, 72, 22, 26);
    fill_plain(cr, palette::yellow);
    // The middle lump comes last because it sits in front, overlapping the inner edges of the
    // other two.
    const Point lumps[] = {{56, 96}, {94, 96}, {75, 84}};
    for (const Point& p : lumps) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, p.x - 18, p.y + 4);
        cairo_line_to(cr, p.x - 10, p.y - 12);
        cairo_line_to(cr, p.x + 8, p.y - 15);
        cairo_line_to(cr, p.x + 19, p.y - 2);
        cairo_line_to(cr, p.x + 12, p.y + 13);
        cairo_line_to(cr, p.x - 9, p.y + 14);
        cairo_close_path(cr);
        fill_gradient_outlined(cr, p.y - 15, hex(0x6A6684), p.y + 14, hex(0x34303F), 4);
        star_path(cr, p.x - 3, p.y - 5, 5, 1.8, 4);
        fill_plain(cr, palette::white, 0.9);
    }
}

void add_button(Catalogue& catalogue, const std::string& name, Rgb rim,
                std::function<void(cairo_t*)> icon) {
    // Registers two sprites per button, the plain name and the name with "_used", both from the
    // same icon. Rim, flag and icon are captured by value, so each stored function stands on its
    // own after this call returns.
    for (bool used : {false, true}) {
        catalogue.add(
            SpriteDef(name + (used ? "_used" : ""), kButton, kButton,
                      [rim, used, icon](cairo_t* cr) { button_face(cr, rim, used, icon); }));
    }
}

// Level crossing: a post with the cross sign, a striped barrier arm and a base; the lamps are
// a separate blinking picture.
void crossing(cairo_t* cr, const SetLook& look) {
    rounded_rect(cr, 62, 40, 16, 190, 5);
    fill_gradient_outlined(cr, 40, palette::white, 230, palette::grey, 4);
    // The sign is centred on the top end of the post, so it must be drawn after the post to cover
    // it.
    crossing_sign(cr, 70, 40, 34);
    rounded_rect(cr, 30, 214, 80, 22, 8);
    fill_outlined(cr, look.accent, 4);
    // Four pieces of 14 pixels lie end to end from x = 76 to 132, alternating yellow and charcoal.
    // The first overlaps the post, which ends at 78, so the arm looks attached.
    for (int i = 0; i < 4; ++i) {
        rounded_rect(cr, 76.0 + i * 14, 150, 14, 12, 2);
        fill_outlined(cr, i % 2 == 0 ? palette::yellow : palette::charcoal, 2.5);
    }
}

// One lamp is lit in each picture, and left_lit picks which, so the two pictures are exact
// opposites and showing them in turn makes the lamps alternate.
void crossing_lamps(cairo_t* cr, bool left_lit) {
    rounded_rect(cr, 8, 6, 94, 30, 14);
    fill_outlined(cr, palette::charcoal, 3.5);
    circle(cr, 30, 21, 11);
    fill_outlined(cr, left_lit ? hex(0xFF4030) : hex(0x6A2A2A), 3);
    circle(cr, 80, 21, 11);
    fill_outlined(cr, left_lit ? hex(0x6A2A2A) : hex(0xFF4030), 3);
}

// One roadside thing per set: a bus stop, a cherry tree, a lighthouse, a snowman, a palm, a
// maple, a mushroom house and a street lamp.
void roadside(cairo_t* cr, int set) {
    // This lookup runs before the switch, so set must be from 0 to 7; the default case serves set
    // 7 and is no guard against other numbers.
    const SetLook& look = kSets[set];
    switch (set) {
        case 0:
            rounded_rect(cr, 94, 60, 12, 190, 4);
            fill_outlined(cr, palette::grey, 4);
            circle(cr, 100, 56, 40);
            fill_outlined(cr, look.accent, 5);
            rounded_rect(cr, 76, 46, 48, 20, 6);
            fill_plain(cr, palette::white);
            break;
        case 1:
            rounded_rect(cr, 88, 130, 24, 120, 8);
            fill_outlined(cr, palette::brown, 4);
            // Circles at x = 60, 100 and 140 in an upper row and 60 and 100 in a lower one. They
            // gather in one path and are filled together, so the outline runs around the whole
            // crown and not around each circle.
            for (int i = 0; i < 5; ++i) {
                circle(cr, 60.0 + (i % 3) * 40, 70.0 + (i / 3) * 40, 46);
            }
            fill_silhouette(cr, look.accent, 5);
            friendly_face(cr, 100, 96, 40);
            break;
        case 2:
            cairo_move_to(cr, 76, 250);
            cairo_line_to(cr, 86, 70);
            cairo_line_to(cr, 114, 70);
            cairo_line_to(cr, 124, 250);
            cairo_close_path(cr);
            fill_outlined(cr, palette::white, 5);
            for (double y : {110.0, 170.0, 230.0}) {
                cairo_rectangle(cr, 80, y, 40, 18);
                fill_plain(cr, look.accent);
            }
            rounded_rect(cr, 80, 36, 40, 36, 8);
            fill_outlined(cr, palette::yellow, 4);
            break;
        case 3:
            // Body, head and hat are painted upwards, each overlapping the one before. The body's
            // lowest point is at 250, the same ground level as the other items.
            circle(cr, 100, 200, 50);
            fill_outlined(cr, palette::white, 5);
            circle(cr, 100, 118, 36);
            fill_outlined(cr, palette::white, 5);
            friendly_face(cr, 100, 120, 40);
            rounded_rect(cr, 74, 70, 52, 16, 5);
            fill_outlined(cr, look.accent, 4);
            break;
        case 4:
            rounded_rect(cr, 92, 90, 16, 160, 6);
            fill_outlined(cr, palette::brown, 4);
            // Steps of 1.26 radians are close to a fifth of a turn, so five fronds spread evenly
            // over a flattened ring around the top of the trunk. One fill merges them, as with the
            // cherry crown.
            for (int i = 0; i < 5; ++i) {
                ellipse(cr, 100 + std::cos(i * 1.26) * 40, 80 + std::sin(i * 1.26) * 18, 44, 14);
            }
            fill_silhouette(cr, palette::leaf, 4);
            break;
        case 5:
            rounded_rect(cr, 90, 150, 20, 100, 6);
            fill_outlined(cr, palette::brown, 4);
            star_path(cr, 100, 100, 80, 40, 7);
            fill_outlined(cr, look.accent, 5);
            break;
        case 6:
            rounded_rect(cr, 66, 150, 68, 100, 12);
            fill_outlined(cr, palette::cream, 4);
            // The cap is painted over the top of the house to hide where the walls meet it.
            ellipse(cr, 100, 140, 82, 56);
            fill_outlined(cr, palette::red, 5);
            for (double x : {70.0, 104.0, 132.0}) {
                circle(cr, x, 128, 10);
                fill_plain(cr, palette::white);
            }
            rounded_rect(cr, 88, 200, 24, 50, 10);
            fill_outlined(cr, palette::brown, 3);
            break;
        default:
            rounded_rect(cr, 94, 70, 12, 180, 4);
            fill_outlined(cr, palette::charcoal, 4);
            // A faint disc goes under the smaller solid one to give the lamp a halo of light.
            circle(cr, 100, 60, 34);
            fill_plain(cr, look.accent, 0.35);
            circle(cr, 100, 60, 18);
            fill_outlined(cr, look.accent, 4);
            break;
    }
}

// A hill with a dark portal at each end; the train disappears behind it.
void tunnel(cairo_t* cr, const SetLook& look, int set) {
    cairo_move_to(cr, 4, 296);
    // The two halves meet at (300, 8) with control points level on both sides, so the hilltop is
    // rounded and has no kink.
    cairo_curve_to(cr, 40, 40, 200, 8, 300, 8);
    cairo_curve_to(cr, 400, 8, 560, 40, 596, 296);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, 8, lighter(look.hill, 0.2), 296, look.hill, 6);
    // The portals stand at equal distances from the middle of the 600 wide picture. Each arc
    // starts where the left wall ends, at (cx - 60, 220), so walls and arch form one closed
    // outline.
    for (double cx : {110.0, 490.0}) {
        cairo_move_to(cr, cx - 60, 296);
        cairo_line_to(cr, cx - 60, 220);
        cairo_arc(cr, cx, 220, 60, kPi, 2 * kPi);
        cairo_line_to(cr, cx + 60, 296);
        cairo_close_path(cr);
        fill_outlined(cr, palette::charcoal, 5);
    }
    // The seed depends only on the set, so each hill has its own pattern and draws the same one
    // every time.
    Rng rng(700 + static_cast<std::uint64_t>(set));
    for (int i = 0; i < 7; ++i) {
        // The centres stay between 190 and 410, in the gap between the portals, whose inner edges
        // are at 170 and 430. x and y are drawn in statements of their own, which fixes the order
        // in which the random numbers are used.
        const double x = rng.uniform(190, 410);
        const double y = rng.uniform(70, 200);
        circle(cr, x, y, rng.uniform(12, 22));
        // The snow set gets white dots where the others use their accent colour.
        fill_outlined(cr, set == 3 ? palette::white : look.accent, 3);
    }
    // The face comes last so that no dot can cover it.
    friendly_face(cr, 300, 150, 90);
}

void sweep_cloud(cairo_t* cr) {
    Rng rng(4242);
    // The 26 circles are spaced evenly from x = 70 to 720, with random heights and sizes. They are
    // collected into one path and filled once, so the outline follows the cloud's edge without
    // lines inside it.
    for (int i = 0; i < 26; ++i) {
        const double x = 70 + i * 26.0;
        const double y = rng.uniform(140, 300);
        circle(cr, x, y, rng.uniform(60, 110));
    }
    fill_silhouette(cr, hex(0xFDFBFF), 6, hex(0xB8B0D8));
    for (int i = 0; i < 12; ++i) {
        star_path(cr, rng.uniform(80, 720), rng.uniform(60, 380), 16, 7, 5);
        fill_outlined(cr, i % 2 ? palette::pink : palette::yellow, 3);
    }
}

void spark_star(cairo_t* cr) {
    star_path(cr, 40, 40, 34, 12, 4);
    fill_outlined(cr, palette::yellow, 3, palette::orange);
    circle(cr, 40, 40, 8);
    fill_plain(cr, palette::white);
}

void compass_badge(cairo_t* cr) {
    rounded_rect(cr, 6, 6, 188, 72, 36);
    fill_gradient_outlined(cr, 6, palette::white, 78, hex(0xDDEBFF), 6);
    // The needle is two triangles sharing the base at y = 42, red pointing up and white pointing
    // down. It sits at the left end, leaving the badge bare to the right of x = 48.
    cairo_move_to(cr, 38, 18);
    cairo_line_to(cr, 48, 42);
    cairo_line_to(cr, 28, 42);
    cairo_close_path(cr);
    fill_outlined(cr, palette::red, 3);
    cairo_move_to(cr, 38, 66);
    cairo_line_to(cr, 48, 42);
    cairo_line_to(cr, 28, 42);
    cairo_close_path(cr);
    fill_outlined(cr, palette::white, 3);
}

void offer_button(cairo_t* cr, Rgb colour) {
    rounded_rect(cr, 6, 6, 168, 80, 24);
    fill_gradient_outlined(cr, 6, lighter(colour, 0.3), 86, colour, 6);
    rounded_rect(cr, 24, 22, 58, 46, 8);
    fill_outlined(cr, palette::white, 4);
    // A thick red stroke crosses the white panel from lower left to upper right. It must follow
    // the panel, which would otherwise cover it, and it sets its own width and colour because it
    // is stroked directly.
    cairo_set_line_width(cr, 7);
    set_colour(cr, palette::red);
    cairo_move_to(cr, 22, 70);
    cairo_line_to(cr, 84, 20);
    cairo_stroke(cr);
    heart_path(cr, 128, 46, 42);
    fill_outlined(cr, palette::pink, 4);
}

// Sounds.
Samples tone(double f, double seconds, double attack, double decay_time, double harmonic) {
    Samples out(sample_count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        // The pitch is constant, so the phase can come straight from t without a running sum. The
        // only overtone is the third harmonic, at the given strength.
        const double p = 2 * kPi * f * t;
        out[i] = static_cast<float>(attack_decay(t, attack, decay_time) *
                                    (std::sin(p) + harmonic * std::sin(3 * p)));
    }
    return out;
}

// The high bell comes first and the lower one follows after 0.32 s, mixed over what is left of the
// first.
Samples pinpon() {
    Samples out;
    mix_into(out, fm_bell(1318.5, 2.0, 0.8, 0.7, 0.35), 0);
    mix_into(out, fm_bell(1046.5, 2.0, 0.8, 0.9, 0.45), 0.32);
    return out;
}

Samples kankan() {
    Samples out;
    // Each of the four strokes, 0.3 s apart, is two bells started together, the upper one at half
    // strength to brighten the hit.
    for (int i = 0; i < 4; ++i) {
        mix_into(out, fm_bell(1480, 1.41, 2.5, 0.4, 0.08), i * 0.3);
        mix_into(out, fm_bell(1980, 1.41, 1.5, 0.4, 0.06), i * 0.3, 0.5);
    }
    return out;
}

// Three rising notes start 0.14 s apart but last 0.25 s or more, so they run into each other, and
// the last is held longest. sounds_road.cpp has a horn too; both sit in unnamed namespaces, so the
// names don't clash.
Samples horn() {
    Samples out;
    mix_into(out, tone(523.3, 0.25, 0.01, 0.12, 0.3), 0);
    mix_into(out, tone(659.3, 0.25, 0.01, 0.12, 0.3), 0.14);
    mix_into(out, tone(784.0, 0.45, 0.01, 0.22, 0.3), 0.28);
    return out;
}

// The second, lower note enters at 0.38 s, while the first still has 0.12 s to go, so the two
// blend as the pitch drops.
Samples pawn() {
    Samples out;
    mix_into(out, tone(880, 0.5, 0.02, 0.3, 0.4), 0);
    mix_into(out, tone(740, 0.7, 0.02, 0.4, 0.4), 0.38);
    return out;
}

// Both notes start at once and have the same shape, so they are heard as one chord, a major third
// wide.
Samples fuon() {
    Samples out;
    mix_into(out, tone(392, 0.6, 0.04, 0.35, 0.5), 0);
    mix_into(out, tone(494, 0.6, 0.04, 0.35, 0.5), 0);
    return out;
}

Samples whoosh() {
    Samples noise = white_noise(0.7, 99);
    Samples out(noise.size());
    for (std::size_t i = 0; i < noise.size(); ++i) {
        const double t = sample_time(i);
        // Half a sine wave swells from silence to full at 0.35 s and back to silence. The 0.7 here
        // must match the length of the noise, or the sound would be cut off or start to swell
        // again.
        out[i] = static_cast<float>(noise[i] * std::sin(kPi * t / 0.7));
    }
    LowPass soften(2500);
    // The smoothing is a second pass over the shaped noise, with one filter run in order because
    // it carries state from sample to sample.
    for (float& s : out) {
        s = soften.step(s);
    }
    return out;
}

// The text of one compass label in both languages. The pointers refer to string literals, which
// last as long as the program, so nobody has to free them.
struct CompassText {
    const char* ja;
    const char* en;
};

// Index 15 is north; index k - 1 the direction k × 22.5 degrees.
constexpr CompassText kDirections[16] = {
    {"北北東", "NNE"}, {"北東", "NE"}, {"東北東", "ENE"}, {"東", "E"},
    {"東南東", "ESE"}, {"南東", "SE"}, {"南南東", "SSE"}, {"南", "S"},
    {"南南西", "SSW"}, {"南西", "SW"}, {"西南西", "WSW"}, {"西", "W"},
    {"西北西", "WNW"}, {"北西", "NW"}, {"北北西", "NNW"}, {"北", "N"},
};

}  // namespace

// The back-track trains, in sprites_vehicles.cpp.
void register_vehicle_sprites(Catalogue& catalogue);

void register_bar_sprites(Catalogue& catalogue) {
    register_vehicle_sprites(catalogue);
    add_button(catalogue, "btn_eki", hex(0x4FA8F0), icon_station);
    add_button(catalogue, "btn_fumikiri", hex(0xF2C230), icon_crossing);
    add_button(catalogue, "btn_item", hex(0xFF8FB8), icon_item);
    add_button(catalogue, "btn_tunnel", hex(0x6CC24A), icon_tunnel);
    add_button(catalogue, "btn_keiteki", hex(0xFF9F40), icon_whistle);
    add_button(catalogue, "btn_coal", hex(0xE8603A), icon_coal);
    add_button(catalogue, "btn_sl", hex(0xE8443A), icon_steam_train);
    add_button(catalogue, "btn_bg", hex(0x9A6BE0), icon_background);
    // icon_fast_train takes two arguments more than an icon function may have, so a lambda fixes
    // the stripe colour and the kind of train. The same is done for the next button.
    add_button(catalogue, "btn_linear", hex(0x8C4FC8),
               [](cairo_t* cr) { icon_fast_train(cr, palette::purple, true); });
    add_button(catalogue, "btn_shinkansen", hex(0x2E6FD8),
               [](cairo_t* cr) { icon_fast_train(cr, palette::blue, false); });
    add_button(catalogue, "btn_zairaisen", hex(0x2F9E4F), icon_commuter);
    // Added directly and not through add_button, so this one has no "_used" partner.
    catalogue.add(SpriteDef("btn_bg_test", kButton, kButton, [](cairo_t* cr) {
        button_face(cr, palette::charcoal, false, icon_background);
    }));

    // Three pictures per set, numbered like kSets; the 8 must stay equal to the size of that
    // table.
    for (int set = 0; set < 8; ++set) {
        const SetLook look = kSets[set];
        SpriteDef post("fumikiri_" + std::to_string(set), 140, 240,
                       [look](cairo_t* cr) { crossing(cr, look); });
        // The pivot has to be set before the definition is moved into the catalogue, since post
        // must not be relied on after the move. The item and the hill below follow the same order.
        post.pivot = {0.5, 0.0};
        catalogue.add(std::move(post));
        SpriteDef item("item_" + std::to_string(set), 200, 260,
                       [set](cairo_t* cr) { roadside(cr, set); });
        item.pivot = {0.5, 0.0};
        catalogue.add(std::move(item));
        // The tunnel needs the set number as well as the colours: it seeds the dots and picks out
        // the snow set.
        SpriteDef hill("tunnel_" + std::to_string(set), 600, 300,
                       [look, set](cairo_t* cr) { tunnel(cr, look, set); });
        hill.pivot = {0.5, 0.0};
        catalogue.add(std::move(hill));
    }
    catalogue.add(
        SpriteDef("fumikiri_lamp_l", 110, 42, [](cairo_t* cr) { crossing_lamps(cr, true); }));
    catalogue.add(
        SpriteDef("fumikiri_lamp_r", 110, 42, [](cairo_t* cr) { crossing_lamps(cr, false); }));

    // These sizes go with the fixed coordinates in the drawing functions, so a new size needs new
    // coordinates as well.
    catalogue.add(SpriteDef("bgchange_cloud", 800, 440, sweep_cloud));
    catalogue.add(SpriteDef("spark_star", 80, 80, spark_star));
    catalogue.add(SpriteDef("moji_badge", 200, 84, compass_badge));
    catalogue.add(SpriteDef("koukokunashi_btn_j", 180, 92,
                            [](cairo_t* cr) { offer_button(cr, hex(0xFFB03A)); }));
    catalogue.add(SpriteDef("koukokunashi_btn_e", 180, 92,
                            [](cairo_t* cr) { offer_button(cr, hex(0x4FA8F0)); }));

    const TextStyle label{hex(0x2E4A7A), hex(0x1E3058), palette::white};
    // The number in the name is the index into kDirections: moji_3 is east, since (3 + 1) * 22.5
    // is 90 degrees, and moji_15 is north. All sixteen labels share one style, size and box.
    for (int i = 0; i < 16; ++i) {
        catalogue.add(TextDef{"moji_" + std::to_string(i), kDirections[i].ja, kDirections[i].en, 48,
                              label, boxes::kCompassLabel});
    }

    catalogue.add(SoundDef{"pinpon", pinpon});
    catalogue.add(SoundDef{"kankan", kankan});
    catalogue.add(SoundDef{"horn", horn});
    catalogue.add(SoundDef{"pawn", pawn});
    catalogue.add(SoundDef{"fuon", fuon});
    catalogue.add(SoundDef{"whoosh", whoosh});
}

}  // namespace assetgen
