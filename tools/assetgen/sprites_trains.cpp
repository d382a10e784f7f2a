// The child's fifteen steam locomotives, their wheels and rod. All face left, the way the train
// travels, and share one body layout, so the game can put wheels and rod on fixed anchors.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

// Builds a family of steam locomotive pictures from one parametric drawing, along with separate
// wheel and rod pictures that fit all of them. fleet() lists the looks, train() wraps each in a
// drawing callback and attaches the anchor points, and train_body() paints the parts from back to
// front. The parts share no state but the cairo context and the constants below; many coordinates
// in the drawing functions are plain numbers matched to those constants, so moving a constant
// means checking the numbers around it. Wheels and rod are left off the body and tied to it
// through anchors whose keys equal their sprite names.
constexpr int kBodyW = 512;
constexpr int kBodyH = 264;

// Where the separate wheel and rod sprites sit on every body, in body pixels. The game keeps
// its own copy of these numbers, so they stay put whatever the body looks like.
constexpr Point kDrivers[] = {{290, 222}, {370, 222}};
// Hub heights follow from the rail: 236 + 22 = 258 for these and 222 + 36 = 258 for the drivers.
// Changing a radius without its hub height would lift the wheel off the rail or sink it.
constexpr Point kSmallWheels[] = {{48, 236}, {104, 236}, {200, 236}, {446, 236}};
// Midway between the two driver hubs, (290 + 370) / 2 = 330, at their height.
constexpr Point kRodCentre{330, 222};
constexpr double kRail = 258;
constexpr double kDriverRadius = 36;
constexpr double kSmallRadius = 22;
constexpr double kCrankRadius = 16;

// The body's parts, left to right: smokebox face, boiler, cab, tender or coal bunker.
constexpr double kBoilerLeft = 64;
// The boiler runs 20 px past kCabLeft, so the cab, painted later, covers its rounded right end.
constexpr double kBoilerRight = 320;
constexpr double kBoilerTop = 98;
constexpr double kBoilerBottom = 192;
constexpr double kCabLeft = 300;
constexpr double kCabRight = 404;
constexpr double kChimneyX = 114;
// The left end of the boiler at its mid height, (98 + 192) / 2 = 145, so the smokebox circle
// covers the boiler's rounded front.
constexpr Point kFaceCentre{64, 145};

enum class Chimney { capped, funnel, tall, stubby };
enum class CabShape { flat, arched, round };
enum class Rear { tender, tank };
enum class Emblem { none, star, heart, flower };
enum class Topping { dome, two_domes, dome_and_bell };

// The six colours have no defaults and are set through look(). The remaining fields default to a
// tender engine with a capped chimney, one dome, three rings and a star, so fleet() needs to write
// just the differences.
struct TrainLook {
    Rgb boiler;
    Rgb cab;
    Rgb roof;
    Rgb band;
    Rgb frame;
    Rgb rear;
    Chimney chimney = Chimney::capped;
    CabShape cab_shape = CabShape::flat;
    Rear rear_kind = Rear::tender;
    Topping topping = Topping::dome;
    int bands = 3;        // upright rings round the boiler
    // boiler() tests the stripe and the rings separately, so a look that sets both gets both, as
    // crimson does; set bands to 0 for a stripe alone.
    bool stripe = false;  // a lengthwise line along the boiler instead
    Emblem emblem = Emblem::star;
    int number = 0;  // shown on a plate on the cab when not 0
};

// Strokes the current path and clears it, as cairo_stroke does, so a caller has to lay the shape's
// path again before each call.
void outline(cairo_t* cr, double line_w) {
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, line_w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Digits as thick rounded strokes on a unit box, so number plates need no font.
void digit_strokes(cairo_t* cr, int digit, double x, double y, double w, double h) {
    // Seven segments: top, upper right, lower right, bottom, lower left, upper left, middle.
    constexpr std::array<unsigned, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                    0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Start and end of each segment on the unit box, in the bit order of the table above: entry s
    // is drawn when bit s is set. For a 1, 0x06 sets bits 1 and 2, the two right-hand uprights.
    const Point ends[7][2] = {{{0, 0}, {1, 0}},    {{1, 0}, {1, 0.5}}, {{1, 0.5}, {1, 1}},
                              {{0, 1}, {1, 1}},    {{0, 0.5}, {0, 1}}, {{0, 0}, {0, 0.5}},
                              {{0, 0.5}, {1, 0.5}}};
    // A one is a lone upright; drawn at the right it would look like a gap.
    const double shift = digit == 1 ? -w / 2 : 0;
    for (int s = 0; s < 7; ++s) {
        // digit must lie in 0 to 9; the index is not checked. The segments are added to the
        // current path without a stroke, which lets number_plate() stroke the whole number at
        // once.
        if ((kSegments[static_cast<std::size_t>(digit)] >> s & 1u) == 0) {
            continue;
        }
        cairo_move_to(cr, x + shift + ends[s][0].x * w, y + ends[s][0].y * h);
        cairo_line_to(cr, x + shift + ends[s][1].x * w, y + ends[s][1].y * h);
    }
}

void number_plate(cairo_t* cr, double cx, double cy, int number) {
    const std::string text = std::to_string(number);
    const double digit_w = 13;
    const double gap = 9;
    // Each digit takes 13 + 9 px and the last gap is dropped: "3" is 13 wide and "14" is 2 * 22 -
    // 9 = 35. The plate adds 13 on either side, giving 39 and 61.
    const double text_w = static_cast<double>(text.size()) * (digit_w + gap) - gap;
    rounded_rect(cr, cx - text_w / 2 - 13, cy - 21, text_w + 26, 42, 13);
    fill_outlined(cr, palette::gold, 4);
    double x = cx - text_w / 2;
    for (char c : text) {
        // Works for plain decimal digits. A minus sign would give an index below zero, which cab()
        // rules out by drawing a plate just for numbers above 0.
        digit_strokes(cr, c - '0', x, cy - 12, digit_w, 24);
        x += digit_w + gap;
    }
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void emblem(cairo_t* cr, Emblem kind, double cx, double cy) {
    switch (kind) {
        case Emblem::none:
            return;
        case Emblem::star:
            star_path(cr, cx, cy, 15, 7, 5);
            fill_outlined(cr, palette::yellow, 3);
            return;
        case Emblem::heart:
            heart_path(cr, cx, cy, 28);
            fill_outlined(cr, hex(0xFF5C8A), 3);
            return;
        case Emblem::flower:
            for (int i = 0; i < 5; ++i) {
                // Subtracting a quarter turn points the first petal straight up. Neighbouring
                // petals overlap, so the five circles are filled as one shape before the centre
                // goes on top.
                const double a = 2 * std::numbers::pi * i / 5 - std::numbers::pi / 2;
                circle(cr, cx + 9 * std::cos(a), cy + 9 * std::sin(a), 7.5);
            }
            fill_silhouette(cr, palette::white, 5);
            circle(cr, cx, cy, 6);
            fill_outlined(cr, palette::yellow, 3);
            return;
    }
}

void coal_heap(cairo_t* cr, double left, double right, double base_y, double r) {
    // Lumps are 1.5 radii apart, so they overlap into a heap. For the tender, 412 to 500 with
    // radius 17, they sit at 429, 454.5 and 480. The extra 0.5 lets in a lump that overshoots the
    // right limit by up to half a pixel.
    for (double x = left + r; x <= right - r + 0.5; x += r * 1.5) {
        circle(cr, x, base_y, r);
    }
    fill_silhouette(cr, palette::charcoal, 5);
    for (double x = left + r * 1.2; x < right - r; x += r * 2.1) {
        circle(cr, x, base_y - r * 0.45, r * 0.22);
        fill_plain(cr, palette::white, 0.35);
    }
}

void tender(cairo_t* cr, const TrainLook& look) {
    // The lumps are centred on y 118, the top edge of the tender box, so the box painted
    // afterwards hides their lower halves and the coal seems to lie inside. bunker() does the same
    // at 104.
    coal_heap(cr, 412, 500, 118, 17);
    rounded_rect(cr, 410, 204, 92, 22, 6);
    fill_outlined(cr, darker(look.frame, 0.35), 5);
    rounded_rect(cr, 404, 118, 102, 94, 16);
    fill_gradient_outlined(cr, 118, lighter(look.rear, 0.15), 212, darker(look.rear, 0.15), 6);
    cairo_save(cr);
    rounded_rect(cr, 404, 118, 102, 94, 16);
    cairo_clip(cr);
    cairo_rectangle(cr, 404, 150, 102, 14);
    fill_plain(cr, look.band);
    cairo_restore(cr);
    // The band has painted over the inner half of the box's outline, so the path is laid again and
    // stroked. The restore above lifts the clip first; otherwise the outer half of this stroke
    // would be cut away.
    rounded_rect(cr, 404, 118, 102, 94, 16);
    outline(cr, 6);
    emblem(cr, look.emblem, 458, 186);
    gloss(cr, 414, 126, 56, 9, 0.35);
}

// A tank engine carries its coal in a bunker behind the cab and its water beside the boiler.
void bunker(cairo_t* cr, const TrainLook& look) {
    coal_heap(cr, 400, 494, 104, 15);
    rounded_rect(cr, 396, 104, 104, 108, 14);
    fill_gradient_outlined(cr, 104, lighter(look.rear, 0.15), 212, darker(look.rear, 0.15), 6);
    // No clip is needed here: the band lies on the straight part of the sides, well clear of the
    // 14 px corners.
    rounded_rect(cr, 396, 150, 104, 12, 0);
    fill_plain(cr, look.band);
    rounded_rect(cr, 396, 104, 104, 108, 14);
    outline(cr, 6);
    gloss(cr, 410, 112, 50, 8, 0.35);
}

void side_tank(cairo_t* cr, const TrainLook& look) {
    // Painted after the boiler and covering it from y 114 down, so on a tank engine the rings show
    // just above that line. Its right end at 304 goes under the cab, which starts at 300.
    rounded_rect(cr, 128, 114, 176, 88, 14);
    fill_gradient_outlined(cr, 114, lighter(look.rear, 0.15), 202, darker(look.rear, 0.15), 6);
    rounded_rect(cr, 128, 178, 176, 10, 0);
    fill_plain(cr, look.band);
    rounded_rect(cr, 128, 114, 176, 88, 14);
    outline(cr, 6);
    emblem(cr, look.emblem, 216, 150);
    gloss(cr, 140, 122, 110, 9, 0.35);
}

void chimney(cairo_t* cr, const TrainLook& look) {
    const double cx = kChimneyX;
    // Each stack reaches down to 106 or 108, past the boiler's top at 98, so that the boiler hides
    // its foot. A new shape has to do the same or it will float. The cap is drawn after its stack
    // to cover the upper end.
    switch (look.chimney) {
        case Chimney::capped:
            rounded_rect(cr, cx - 18, 46, 36, 60, 6);
            fill_outlined(cr, palette::charcoal, 6);
            rounded_rect(cr, cx - 30, 30, 60, 22, 9);
            fill_outlined(cr, look.band, 6);
            return;
        case Chimney::funnel:
            // The wide-topped stack of the old wood-burning engines.
            cairo_move_to(cr, cx - 13, 108);
            cairo_line_to(cr, cx - 36, 40);
            cairo_line_to(cr, cx + 36, 40);
            cairo_line_to(cr, cx + 13, 108);
            cairo_close_path(cr);
            fill_outlined(cr, palette::charcoal, 6);
            rounded_rect(cr, cx - 40, 26, 80, 18, 9);
            fill_outlined(cr, look.band, 6);
            return;
        case Chimney::tall:
            rounded_rect(cr, cx - 13, 26, 26, 80, 6);
            fill_outlined(cr, palette::charcoal, 6);
            rounded_rect(cr, cx - 21, 14, 42, 20, 8);
            // This cap has a fixed colour; the other three take the look's band colour.
            fill_outlined(cr, hex(0xE08A3C), 6);
            return;
        case Chimney::stubby:
            rounded_rect(cr, cx - 20, 66, 40, 40, 8);
            fill_outlined(cr, palette::charcoal, 6);
            rounded_rect(cr, cx - 27, 56, 54, 18, 9);
            fill_outlined(cr, look.band, 6);
            return;
    }
}

void toppings(cairo_t* cr, const TrainLook& look) {
    // The first dome is drawn for each topping, and the others add a second item to its right.
    // That item has to end before the cab roof's overhang, which begins at 286 on the arched cab.
    rounded_rect(cr, 172, 76, 46, 34, 18);
    fill_outlined(cr, look.band, 6);
    gloss(cr, 180, 82, 18, 7, 0.5);
    if (look.topping == Topping::two_domes) {
        rounded_rect(cr, 238, 82, 38, 28, 14);
        fill_outlined(cr, look.band, 6);
    } else if (look.topping == Topping::dome_and_bell) {
        cairo_move_to(cr, 244, 104);
        cairo_curve_to(cr, 244, 80, 250, 74, 258, 74);
        cairo_curve_to(cr, 266, 74, 272, 80, 272, 104);
        cairo_close_path(cr);
        fill_outlined(cr, palette::gold, 5);
        circle(cr, 258, 70, 5);
        fill_outlined(cr, palette::gold, 4);
    }
}

void boiler(cairo_t* cr, const TrainLook& look) {
    // Chimney and domes first, so the boiler's outline crosses their feet.
    chimney(cr, look);
    toppings(cr, look);

    const double w = kBoilerRight - kBoilerLeft;
    const double h = kBoilerBottom - kBoilerTop;
    rounded_rect(cr, kBoilerLeft, kBoilerTop, w, h, 42);
    cairo_save(cr);
    // The clip below uses this same path, so the fill has to leave it in place; with an empty path
    // the clip would hide the rings and stripe.
    fill_vgradient(cr, kBoilerTop, lighter(look.boiler, 0.2), kBoilerBottom,
                   darker(look.boiler, 0.2));
    cairo_clip(cr);
    set_colour(cr, look.band);
    if (look.stripe) {
        cairo_rectangle(cr, kBoilerLeft, 146, w, 14);
    }
    for (int i = 0; i < look.bands; ++i) {
        // Spreads the rings evenly from 134 to 280: three land at 134, 207 and 280, two at the
        // ends. A single ring takes the fraction 0.5 and sits at 207, and max() keeps its divisor
        // at 1 instead of 0. The 0.5 also makes the whole expression floating point, so i is not
        // divided as an integer.
        const double x = 134 + (kBoilerRight - 40 - 134) * (look.bands == 1 ? 0.5 : i) /
                                   std::max(1, look.bands - 1);
        cairo_rectangle(cr, x - 6, kBoilerTop - 8, 12, h + 16);
    }
    // Stripe and rings are one path, filled once in the band colour. The rings are 8 px too long
    // at both ends, and the clip trims them to the boiler.
    cairo_fill(cr);
    cairo_restore(cr);
    rounded_rect(cr, kBoilerLeft, kBoilerTop, w, h, 42);
    outline(cr, 6);
    gloss(cr, 100, 108, 180, 10, 0.4);
}

void cab_window(cairo_t* cr, const TrainLook& look) {
    const double cx = (kCabLeft + kCabRight) / 2;
    // Each case just lays a path; the shared fill below paints it. The shapes end near y 130,
    // which leaves room for the number plate, whose top is at 133.
    switch (look.cab_shape) {
        case CabShape::flat:
            rounded_rect(cr, cx - 30, 76, 60, 54, 14);
            break;
        case CabShape::arched:
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, 100, 28, std::numbers::pi, 2 * std::numbers::pi);
            cairo_line_to(cr, cx + 28, 130);
            cairo_line_to(cr, cx - 28, 130);
            cairo_close_path(cr);
            break;
        case CabShape::round:
            circle(cr, cx, 104, 27);
            break;
    }
    fill_gradient_outlined(cr, 74, hex(0xCDEFFF), 132, hex(0x8FD0F5), 5);
    gloss(cr, cx - 20, 86, 22, 7, 0.7);
}

void cab(cairo_t* cr, const TrainLook& look) {
    const double w = kCabRight - kCabLeft;
    const double corner = look.cab_shape == CabShape::round ? 40 : 10;
    // The round cab starts 12 px higher because it has no separate roof piece; the flat and arched
    // roofs are painted over the lower wall top at 52.
    const double top = look.cab_shape == CabShape::round ? 40 : 52;
    rounded_rect(cr, kCabLeft, top, w, 202 - top, corner);
    fill_gradient_outlined(cr, top, lighter(look.cab, 0.15), 202, darker(look.cab, 0.15), 6);
    cairo_save(cr);
    rounded_rect(cr, kCabLeft, top, w, 202 - top, corner);
    // Needed above all for the round cab: its 40 px corners would otherwise let the
    // square-cornered roof cap stick out.
    cairo_clip(cr);
    cairo_rectangle(cr, kCabLeft, 150, w, 12);
    fill_plain(cr, look.band);
    if (look.cab_shape == CabShape::round) {
        // The rounded cab wears its roof colour as a cap.
        cairo_rectangle(cr, kCabLeft, top, w, 22);
        fill_plain(cr, look.roof);
    }
    cairo_restore(cr);
    rounded_rect(cr, kCabLeft, top, w, 202 - top, corner);
    outline(cr, 6);
    cab_window(cr, look);

    switch (look.cab_shape) {
        case CabShape::flat:
            rounded_rect(cr, kCabLeft - 12, 34, w + 24, 26, 12);
            fill_outlined(cr, look.roof, 6);
            break;
        case CabShape::arched:
            cairo_move_to(cr, kCabLeft - 14, 62);
            cairo_curve_to(cr, kCabLeft + 8, 24, kCabRight - 8, 24, kCabRight + 14, 62);
            cairo_close_path(cr);
            fill_outlined(cr, look.roof, 6);
            break;
        case CabShape::round:
            break;
    }
    // Drawn last on the cab, since the plate lies across the band at 150 to 162.
    if (look.number > 0) {
        number_plate(cr, (kCabLeft + kCabRight) / 2, 154, look.number);
    }
}

void frame(cairo_t* cr, const TrainLook& look) {
    // The dark lower beam goes first so that the running board, which ends at 208, overlaps its
    // top edge at 204.
    rounded_rect(cr, 90, 204, 318, 22, 6);
    fill_outlined(cr, darker(look.frame, 0.35), 5);
    rounded_rect(cr, 20, 188, 392, 20, 8);
    fill_outlined(cr, look.frame, 6);
}

// Buffer beam, cowcatcher, lamp and the smokebox door with its face, all at the left end.
void front(cairo_t* cr, const TrainLook& look) {
    rounded_rect(cr, 4, 190, 58, 34, 10);
    fill_outlined(cr, look.frame, 5);
    cairo_move_to(cr, 62, 206);
    cairo_line_to(cr, 8, 248);
    cairo_line_to(cr, 62, 248);
    cairo_close_path(cr);
    fill_outlined(cr, look.frame, 5);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    for (double x : {46.0, 32.0}) {
        // The bars start lower towards the nose, as the cowcatcher slopes down: 220 at x 46, 225.6
        // at x 32.
        cairo_move_to(cr, x, 220 + (46 - x) * 0.4);
        cairo_line_to(cr, x, 246);
    }
    cairo_stroke(cr);

    circle(cr, kFaceCentre.x, kFaceCentre.y, 55);
    fill_outlined(cr, darker(look.boiler, 0.3), 6);
    // The door is shifted 2 px left of the smokebox and the face 4 px, which turns the engine's
    // gaze towards its direction of travel.
    circle(cr, kFaceCentre.x - 2, kFaceCentre.y, 45);
    fill_gradient_outlined(cr, 100, hex(0xFBF7EE), 190, hex(0xDCD6CC), 5);
    friendly_face(cr, kFaceCentre.x - 4, kFaceCentre.y + 1, 58);
    rounded_rect(cr, 48, 70, 32, 26, 8);
    fill_outlined(cr, palette::charcoal, 5);
    circle(cr, 64, 80, 10);
    fill_outlined(cr, palette::yellow, 3);
}

// The order is the depth order. The rear goes first so that the frame and cab overlap its left
// edge, the side tank must follow the boiler it covers, and the front comes last to hide the
// boiler's end and the frame's tip.
void train_body(cairo_t* cr, const TrainLook& look) {
    if (look.rear_kind == Rear::tender) {
        tender(cr, look);
    } else {
        bunker(cr, look);
    }
    frame(cr, look);
    boiler(cr, look);
    if (look.rear_kind == Rear::tank) {
        side_tank(cr, look);
    }
    cab(cr, look);
    front(cr, look);
}

SpriteDef train(std::string name, TrainLook look) {
    SpriteDef def{std::move(name), kBodyW, kBodyH, [look](cairo_t* cr) { train_body(cr, look); }};
    // Keys match the names given in register_train_sprites(), and each point is where the centre
    // of one copy belongs, in body pixels.
    def.anchors["sl_wheel"] = {kDrivers[0], kDrivers[1]};
    def.anchors["sl_wheel_small"] = {kSmallWheels[0], kSmallWheels[1], kSmallWheels[2],
                                     kSmallWheels[3]};
    // The rod hangs from the crank pins: its centre is the sl_rod anchor plus crank_offset
    // turned by the wheels' angle.
    def.anchors["sl_rod"] = {kRodCentre};
    // An offset, not a position. At angle 0 the rod's centre is at 330 + 16 = 346, which puts its
    // two pins 16 px to the right of the driver hubs.
    def.anchors["crank_offset"] = {{kCrankRadius, 0}};
    def.anchors["rail"] = {{kBodyW / 2.0, kRail}};
    return def;
}

SpriteDef wheel_sprite(std::string name, double radius, int spokes) {
    // Leaves about 4 px around the rim for the outline: radius 36 gives 80, radius 22 gives 52.
    // The hub is at the exact centre, so the picture can turn about its middle without wobbling.
    const int side = static_cast<int>(std::ceil(radius * 2 + 8));
    return {std::move(name), side, side, [radius, spokes, side](cairo_t* cr) {
                const double c = side / 2.0;
                wheel(cr, c, c, radius, WheelLook{palette::red, palette::gold, spokes}, 5);
            }};
}

SpriteDef rod_sprite() {
    return {"sl_rod", 112, 24, [](cairo_t* cr) {
                rounded_rect(cr, 4, 6, 104, 12, 6);
                fill_gradient_outlined(cr, 6, hex(0xF2F4F8), 18, hex(0xA9AFBD), 4);
                // The pin holes are 96 - 16 = 80 px apart, the same as the driver hubs (370 -
                // 290), and lie evenly about the sprite's centre at 56. Moving the drivers means
                // changing these too.
                for (double x : {16.0, 96.0}) {
                    circle(cr, x, 12, 8);
                    fill_outlined(cr, hex(0xD9DDE6), 4);
                    circle(cr, x, 12, 2.5);
                    fill_plain(cr, palette::ink);
                }
            }};
}

// All six parameters have the same type, so a swapped pair compiles and simply paints the wrong
// parts.
TrainLook look(Rgb boiler, Rgb cab, Rgb roof, Rgb band, Rgb frame, Rgb rear) {
    TrainLook l;
    l.boiler = boiler;
    l.cab = cab;
    l.roof = roof;
    l.band = band;
    l.frame = frame;
    l.rear = rear;
    return l;
}

// Each differs from the others in its colours and in the shape of some part, so that a child can
// tell them apart at a glance.
std::vector<TrainLook> fleet() {
    std::vector<TrainLook> all;
    // Takes a copy, so a look must be finished before it is added; later changes to the local
    // variable are lost. The position in the list becomes the sprite's number in its name, so
    // inserting or reordering entries renames the ones after it.
    auto add = [&all](TrainLook l) { all.push_back(l); };

    add(look(hex(0x2F62D8), hex(0xE8443A), hex(0x3A3350), palette::gold, hex(0xD8322C),
             hex(0x2F62D8)));

    TrainLook green = look(hex(0x34A853), hex(0xFFC43D), hex(0x2E6B3A), hex(0xFF8A3D),
                           hex(0x2E6B3A), hex(0x34A853));
    green.topping = Topping::two_domes;
    add(green);

    TrainLook black = look(hex(0x3B3B4F), hex(0x55556E), hex(0x26263A), palette::gold,
                           hex(0xD8322C), hex(0x3B3B4F));
    black.bands = 2;
    // The plate number is independent of the list position: this engine is sl_2 but shows 1.
    black.number = 1;
    add(black);

    TrainLook red = look(hex(0xE8443A), hex(0xE8443A), hex(0x2B2B3A), palette::gold, hex(0x2B2B3A),
                         hex(0xE8443A));
    // A tank engine gets a bunker and side tanks instead of a tender, and its emblem moves to the
    // side tank.
    red.rear_kind = Rear::tank;
    red.chimney = Chimney::stubby;
    red.cab_shape = CabShape::round;
    red.bands = 0;
    red.number = 3;
    add(red);

    TrainLook orange = look(hex(0xFF9A2E), hex(0xFFF1CF), hex(0x8A4B22), hex(0x8A4B22),
                            hex(0x8A4B22), hex(0xFF9A2E));
    orange.chimney = Chimney::funnel;
    orange.cab_shape = CabShape::arched;
    orange.topping = Topping::dome_and_bell;
    orange.bands = 2;
    orange.emblem = Emblem::heart;
    add(orange);

    TrainLook sky = look(hex(0x5EC4F5), palette::white, hex(0x1F3F7A), hex(0x1F3F7A), hex(0x1F3F7A),
                         hex(0x5EC4F5));
    sky.rear_kind = Rear::tank;
    sky.chimney = Chimney::tall;
    sky.bands = 0;
    sky.stripe = true;
    // Leaves the side tank plain; the plate on the cab marks this engine instead.
    sky.emblem = Emblem::none;
    sky.number = 5;
    add(sky);

    TrainLook pink = look(hex(0xFF8FB3), hex(0xA45BD6), hex(0x5B2C82), palette::white,
                          hex(0x5B2C82), hex(0xFF8FB3));
    pink.cab_shape = CabShape::arched;
    pink.topping = Topping::two_domes;
    pink.emblem = Emblem::flower;
    pink.bands = 1;
    add(pink);

    TrainLook purple = look(hex(0x7A4FD0), hex(0x7A4FD0), hex(0x2D1E5A), palette::gold,
                            hex(0xE8443A), hex(0x7A4FD0));
    purple.chimney = Chimney::tall;
    purple.cab_shape = CabShape::round;
    purple.bands = 4;
    add(purple);

    TrainLook yellow = look(hex(0xFFD43B), hex(0x2F7FE0), hex(0x1C3F78), hex(0x2F7FE0),
                            hex(0x1C3F78), hex(0xFFD43B));
    yellow.rear_kind = Rear::tank;
    yellow.cab_shape = CabShape::arched;
    yellow.topping = Topping::dome_and_bell;
    yellow.bands = 0;
    yellow.stripe = true;
    yellow.number = 8;
    add(yellow);

    TrainLook forest = look(hex(0x1E7A4C), hex(0x1E7A4C), hex(0x12412A), palette::gold,
                            hex(0xB8322C), hex(0x1E7A4C));
    forest.chimney = Chimney::funnel;
    forest.bands = 3;
    forest.emblem = Emblem::none;
    forest.number = 9;
    add(forest);

    TrainLook toy = look(palette::white, hex(0xE8443A), hex(0xE8443A), hex(0xE8443A), hex(0x2B2B3A),
                         palette::white);
    toy.rear_kind = Rear::tank;
    toy.cab_shape = CabShape::round;
    toy.bands = 2;
    toy.emblem = Emblem::heart;
    add(toy);

    TrainLook navy = look(hex(0x243A7A), hex(0x243A7A), hex(0x141F45), palette::gold, palette::gold,
                          hex(0x243A7A));
    navy.chimney = Chimney::tall;
    navy.cab_shape = CabShape::arched;
    navy.topping = Topping::two_domes;
    navy.bands = 0;
    navy.stripe = true;
    add(navy);

    // The one look whose rear colour differs from its boiler, so the tender is a darker brown.
    TrainLook copper = look(hex(0xB8672E), hex(0x7A4425), hex(0x3F2414), hex(0xFFD166),
                            hex(0x3F2414), hex(0x9A5630));
    copper.chimney = Chimney::funnel;
    copper.topping = Topping::dome_and_bell;
    copper.bands = 4;
    copper.emblem = Emblem::flower;
    add(copper);

    TrainLook teal = look(hex(0x1FB5A8), hex(0xFF8A3D), hex(0x0E5E58), palette::white,
                          hex(0x0E5E58), hex(0x1FB5A8));
    teal.rear_kind = Rear::tank;
    teal.chimney = Chimney::capped;
    teal.bands = 1;
    teal.emblem = Emblem::star;
    add(teal);

    TrainLook crimson = look(hex(0xB3123A), hex(0x2B2B3A), hex(0x2B2B3A), palette::gold,
                             hex(0x2B2B3A), hex(0xB3123A));
    crimson.chimney = Chimney::stubby;
    crimson.cab_shape = CabShape::round;
    crimson.bands = 2;
    // Combined with the two rings, this gives a crossed pattern. Both share one colour and one
    // fill, so the crossings do not show.
    crimson.stripe = true;
    crimson.emblem = Emblem::none;
    crimson.number = 14;
    add(crimson);
    return all;
}

}  // namespace

void register_train_sprites(Catalogue& catalogue) {
    const std::vector<TrainLook> looks = fleet();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Yields sl_0, sl_1 and so on in fleet() order.
        catalogue.add(train("sl_" + std::to_string(i), looks[i]));
    }
    catalogue.add(wheel_sprite("sl_wheel", kDriverRadius, 10));
    catalogue.add(wheel_sprite("sl_wheel_small", kSmallRadius, 6));
    catalogue.add(rod_sprite());
}

}  // namespace assetgen
