// The surprise characters: the dinosaur of the far hills (two walking steps), the UFO (its lights
// in two beats), the UFO's burst and three acorns with faces.
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "road_kit.h"

namespace assetgen {

namespace {

// Draws the dinosaur, the UFO with its burst, and the acorns, all at fixed coordinates in their
// own pictures. The moving characters take a step or beat of 0 or 1 that changes a few parts and
// leaves the rest in place, so their two pictures can alternate without a jump. The acorns use
// their number to choose a body and a cap instead. Parts are painted from the far side to the near
// side, and the registration at the end ties each number to a picture name.
constexpr double kPi = std::numbers::pi;

// --- dinosaur -------------------------------------------------------------------------------

const Rgb kDinoGreen = hex(0x5DBB4A);
const Rgb kDinoBelly = hex(0xF3E7A2);
const Rgb kDinoSpikes = hex(0xF08A2C);

// Moves the origin to the hip and then rotates, so the leg turns about its top end. A positive
// angle carries the foot to the left, which is forward here: 0.22 radians shifts the sole, 104
// below the hip, by about 23. The restore keeps the turn from affecting later parts.
void leg(cairo_t* cr, double hip_x, double hip_y, double swing) {
    cairo_save(cr);
    cairo_translate(cr, hip_x, hip_y);
    cairo_rotate(cr, swing);
    rounded_rect(cr, -24, 0, 48, 96, 22);
    fill_outlined(cr, darker(kDinoGreen, 0.08), 5);
    rounded_rect(cr, -32, 78, 62, 26, 12);
    fill_outlined(cr, darker(kDinoGreen, 0.08), 5);
    cairo_restore(cr);
}

// Facing left, the way it walks. `step` swaps which leg is forward.
void tyrano(cairo_t* cr, int step) {
    // Step 0 puts the near leg forward and the far leg back; step 1 swaps them. The opposite signs
    // in the two leg calls keep the legs apart in both.
    const double swing = step == 0 ? 0.22 : -0.22;
    // The far leg comes before the body, which hides its hip. The near leg is painted after the
    // body and belly and so lies over them.
    leg(cr, 250, 230, -swing);
    // The tail to the right and the body.
    cairo_move_to(cr, 250, 150);
    cairo_curve_to(cr, 330, 160, 380, 210, 414, 272);
    cairo_curve_to(cr, 360, 262, 300, 260, 240, 262);
    cairo_close_path(cr);
    fill_outlined(cr, kDinoGreen, 5);
    ellipse(cr, 220, 210, 100, 80);
    fill_gradient_outlined(cr, 130, lighter(kDinoGreen, 0.2), 290, kDinoGreen, 5);
    ellipse(cr, 186, 226, 52, 50);
    fill_plain(cr, kDinoBelly);
    for (int i = 0; i < 5; ++i) {
        const double x = 170 + i * 40;
        // The square makes the row of spikes drop faster toward the tail: y goes 136, 139, 148,
        // 163, 184. The head is painted later and covers the first spike.
        const double y = 136 + i * i * 3.0;
        cairo_move_to(cr, x - 16, y + 8);
        cairo_line_to(cr, x, y - 24);
        cairo_line_to(cr, x + 16, y + 8);
        cairo_close_path(cr);
        fill_outlined(cr, kDinoSpikes, 4);
    }
    leg(cr, 196, 236, swing);
    // The big friendly head and a little arm.
    rounded_rect(cr, 36, 44, 170, 116, 52);
    fill_gradient_outlined(cr, 44, lighter(kDinoGreen, 0.25), 160, kDinoGreen, 5);
    circle(cr, 98, 86, 16);
    fill_outlined(cr, palette::white, 4);
    circle(cr, 94, 88, 8);
    fill_plain(cr, palette::ink);
    circle(cr, 92, 84, 3);
    fill_plain(cr, palette::white);
    ellipse(cr, 116, 118, 14, 9);
    fill_plain(cr, palette::pink, 0.85);
    cairo_new_sub_path(cr);
    // Angles grow clockwise on a y-down canvas, so this arc passes through the bottom of the
    // circle and makes a smile.
    cairo_arc(cr, 70, 122, 26, 0.1 * kPi, 0.75 * kPi);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, 52, 80, 4);
    fill_plain(cr, palette::ink);
    rounded_rect(cr, 140, 176, 44, 18, 9);
    fill_outlined(cr, kDinoGreen, 4.5);
}

// --- UFO ------------------------------------------------------------------------------------

void ufo(cairo_t* cr, int beat) {
    // The glass dome with its small green pilot.
    ellipse(cr, 130, 62, 58, 50);
    fill_gradient_outlined(cr, 12, hex(0xD8F4FF), 112, hex(0x8CD0F2), 5);
    circle(cr, 130, 70, 26);
    fill_outlined(cr, hex(0x8EE07A), 4);
    friendly_face(cr, 130, 72, 30);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 130 + side * 12, 46);
        cairo_line_to(cr, 130 + side * 20, 28);
        set_colour(cr, palette::ink);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        circle(cr, 130 + side * 20, 26, 5);
        fill_outlined(cr, palette::yellow, 2.5);
    }
    // Painted after the pilot, so that the shine lies on the glass in front of him.
    gloss(cr, 96, 28, 30, 14, 0.6);
    // The saucer with its ring of lights, which take turns.
    ellipse(cr, 130, 112, 124, 34);
    // The saucer starts at y 78 and covers the bottom of the dome and the pilot's lower edge,
    // which makes him sit inside.
    fill_gradient_outlined(cr, 78, hex(0xE9EDF2), 146, hex(0x9AA3B5), 5);
    ellipse(cr, 130, 126, 70, 14);
    fill_plain(cr, hex(0x7D8699));
    const Rgb lights[] = {palette::red, palette::yellow, hex(0x3DB56A), palette::blue,
                          palette::pink};
    for (int i = 0; i < 7; ++i) {
        const double x = 30 + i * 33.3;
        // Beat 0 lights lamps 0, 2, 4 and 6, and beat 1 lights 1, 3 and 5. Colours repeat after
        // five, so lamp 5 is red again.
        const bool lit = (i + beat) % 2 == 0;
        circle(cr, x, 112, 9);
        fill_outlined(cr, lit ? lights[i % 5] : mix(lights[i % 5], palette::grey, 0.6), 3);
    }
}

// Layers go from the largest to the smallest, since each one covers the middle of the one before.
// The small stars sit at radius 130 and reach 150, within the 170 of the big star.
void burst(cairo_t* cr) {
    constexpr double c = 180;
    star_path(cr, c, c, 170, 90, 12);
    fill_outlined(cr, palette::orange, 6);
    star_path(cr, c, c, 120, 68, 10);
    fill_outlined(cr, palette::yellow, 5);
    circle(cr, c, c, 50);
    fill_plain(cr, palette::white);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.3;
        star_path(cr, c + 130 * std::cos(a), c + 130 * std::sin(a), 20, 9, 5);
        fill_outlined(cr, i % 2 == 0 ? palette::pink : hex(0x8EE07A), 3);
    }
}

// --- acorns ---------------------------------------------------------------------------------

const Rgb kNut = hex(0xC97A3A);
const Rgb kCap = hex(0x8A5A3C);

// Both body shapes end at y 166 (104 + 62 and 112 + 54), so the acorns stand at the same level
// whatever their kind. A kind other than 0 or 1 gets the round body and the beret.
void acorn(cairo_t* cr, int kind) {
    const double g = road::ground(road_geometry::kDonguri.h_px);
    soft_shadow(cr, 70, g - 2, 40, 6, 0.25);
    if (kind == 1) {
        // The long one.
        ellipse(cr, 70, 104, 42, 62);
    } else {
        ellipse(cr, 70, 112, 54, 54);
    }
    fill_gradient_outlined(cr, 50, lighter(kNut, 0.25), g, kNut, 5);
    gloss(cr, 40, 84, 20, 10, 0.5);
    // The cap: bumpy, smooth, or a beret with a leaf.
    if (kind == 0) {
        cairo_new_sub_path(cr);
        // From pi to 2 pi is the upper half of the circle; closing the path gives the cap its flat
        // rim at y 78.
        cairo_arc(cr, 70, 78, 60, kPi, 2 * kPi);
        cairo_close_path(cr);
        fill_outlined(cr, kCap, 5);
        for (int i = 0; i < 7; ++i) {
            // The sine lifts the bumps along the cap, from y 66 at both ends to 40 in the middle.
            circle(cr, 24 + i * 15.5, 66 - std::sin(i * kPi / 6) * 26, 6);
            fill_plain(cr, lighter(kCap, 0.25));
        }
    } else if (kind == 1) {
        rounded_rect(cr, 26, 40, 88, 34, 16);
        fill_outlined(cr, kCap, 5);
        rounded_rect(cr, 64, 22, 12, 22, 5);
        fill_outlined(cr, kCap, 4);
    } else {
        ellipse(cr, 70, 68, 62, 24);
        fill_outlined(cr, kCap, 5);
        cairo_move_to(cr, 78, 48);
        cairo_curve_to(cr, 96, 14, 130, 16, 134, 22);
        cairo_curve_to(cr, 124, 44, 100, 52, 78, 48);
        cairo_close_path(cr);
        fill_outlined(cr, palette::leaf, 4);
    }
    // Comes after the cap, so that no cap can cover the face.
    friendly_face(cr, 70, 120, 44);
}

}  // namespace

void register_road_character_sprites(Catalogue& catalogue) {
    for (int step = 0; step < 2; ++step) {
        catalogue.add(road::road_picture("tyrano_" + std::to_string(step), road_geometry::kTyrano,
                                         [step](cairo_t* cr) { tyrano(cr, step); }));
        catalogue.add(road::road_picture("ufo_" + std::to_string(step), road_geometry::kUfo,
                                         [step](cairo_t* cr) { ufo(cr, step); }));
    }
    // The burst has a single picture and takes no number, so the function is passed without a
    // lambda.
    catalogue.add(road::road_picture("ufo_bakuha", road_geometry::kUfoBurst, burst));
    for (int kind = 0; kind < 3; ++kind) {
        // The acorns stand on the verge in front of the road's kerb.
        catalogue.add(road::road_picture("donguri_" + std::to_string(kind), road_geometry::kDonguri,
                                         [kind](cairo_t* cr) { acorn(cr, kind); }));
    }
}

}  // namespace assetgen
