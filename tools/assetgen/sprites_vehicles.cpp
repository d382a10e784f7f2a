// The back-track trains: commuter and bullet trains built from a head, a middle car and a tail,
// in many liveries made from a few colour and stripe parameters.
#include <array>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

// One car is 3 world units long; 1.5 tall, with the wheels' bottom 0.72 below the pivot so the
// train stands on the back rail.
constexpr int kCarW = 300;
constexpr int kCarH = 150;
// 0.48 of the 150 px height is 72 px, or 0.72 units at 100 px to the unit.
constexpr Point kPivot{0.5, 0.48};

enum class CarPiece { head, car, tail };

// The two train types use these colours differently: commuter paints the whole side in body, while
// bullet stays nearly white and uses body for a light tint and the second stripe.
struct Livery {
    Rgb body;
    Rgb stripe;
    Rgb window;
    bool double_stripe;
};

// The wheel positions mirror each other about x 150 (48 with 252, 84 with 216), so one set fits a
// head, a middle car and a tail alike.
void bogies(cairo_t* cr, double body_bottom) {
    const WheelLook look{palette::charcoal, palette::grey, 5};
    for (double x : {48.0, 84.0, 216.0, 252.0}) {
        wheel(cr, x, body_bottom + 10, 13, look, 3.5);
    }
}

// Places 30 px panes every 40 px and stops before one would cross x1, leaving the remainder blank.
// A commuter middle car passes 24 and 280: panes start at 24, 64, 104, 144, 184 and 224, and one
// at 264 would end at 294, so there are six.
void windows(cairo_t* cr, double x0, double x1, double top, Rgb glass) {
    for (double x = x0; x + 30 <= x1; x += 40) {
        rounded_rect(cr, x, top, 30, 30, 6);
        fill_outlined(cr, glass, 3.5);
    }
}

// A boxy commuter car; the head has a flat cab face with a friendly face in the windscreen.
void commuter(cairo_t* cr, const Livery& l, CarPiece part) {
    const double top = 22;
    const double bottom = 118;
    // Heads face right and tails face left. Only that outer end is pulled in by 14 px; coupled
    // ends stop 2 px from the image edge so neighbouring cars nearly touch.
    const double left = part == CarPiece::tail ? 14 : 2;
    const double right = part == CarPiece::head ? kCarW - 14 : kCarW - 2;
    rounded_rect(cr, left, top, right - left, bottom - top, part == CarPiece::car ? 8 : 20);
    fill_gradient_outlined(cr, top, lighter(l.body, 0.25), bottom, l.body, 5);
    cairo_rectangle(cr, left + 3, 84, right - left - 6, 12);
    fill_plain(cr, l.stripe);
    if (l.double_stripe) {
        cairo_rectangle(cr, left + 3, 100, right - left - 6, 6);
        fill_plain(cr, darker(l.stripe, 0.2));
    }
    // A head ends its windows 60 px before the front, because the windscreen starts 48 px before
    // it.
    windows(cr, left + 22, right - (part == CarPiece::head ? 60 : 18), 38, l.window);
    if (part == CarPiece::head) {
        rounded_rect(cr, right - 48, 34, 38, 40, 10);
        fill_outlined(cr, l.window, 4);
        friendly_face(cr, right - 29, 58, 30);
        circle(cr, right - 14, 104, 5);
        fill_outlined(cr, palette::yellow, 2.5);
    }
    if (part == CarPiece::tail) {
        circle(cr, left + 12, 104, 5);
        fill_outlined(cr, palette::red, 2.5);
    }
    bogies(cr, bottom);
}

// A sleek bullet car; the head ends in a long rounded nose.
void bullet(cairo_t* cr, const Livery& l, CarPiece part) {
    const double top = 32;
    const double bottom = 116;
    cairo_new_path(cr);
    if (part == CarPiece::head) {
        cairo_move_to(cr, 2, top);
        cairo_line_to(cr, 150, top);
        cairo_curve_to(cr, 250, top, 296, 90, 296, bottom - 6);
        cairo_line_to(cr, 2, bottom);
        cairo_close_path(cr);
    } else if (part == CarPiece::tail) {
        // This is the head's outline mirrored with x replaced by 300 - x, so 250 becomes 50 and
        // 296 becomes 4. A change to one nose needs the same change in the other.
        cairo_move_to(cr, kCarW - 2, top);
        cairo_line_to(cr, 150, top);
        cairo_curve_to(cr, 50, top, 4, 90, 4, bottom - 6);
        cairo_line_to(cr, kCarW - 2, bottom);
        cairo_close_path(cr);
    } else {
        rounded_rect(cr, 2, top, kCarW - 4, bottom - top, 10);
    }
    fill_gradient_outlined(cr, top, palette::white, bottom, mix(palette::white, l.body, 0.15), 5);
    // Stripes stop at 240 on a head and start at 60 on a tail, the mirrored position, so that they
    // stay inside the curved nose.
    const double x0 = part == CarPiece::tail ? 60 : 6;
    const double x1 = part == CarPiece::head ? 240 : kCarW - 6;
    cairo_rectangle(cr, x0, 88, x1 - x0, 10);
    fill_plain(cr, l.stripe);
    if (l.double_stripe) {
        cairo_rectangle(cr, x0, 101, x1 - x0, 5);
        fill_plain(cr, l.body);
    }
    windows(cr, part == CarPiece::tail ? 90 : 22, part == CarPiece::head ? 170 : kCarW - 22, 50,
            l.window);
    if (part == CarPiece::head) {
        ellipse(cr, 222, 60, 26, 14);
        fill_outlined(cr, l.window, 4);
        friendly_face(cr, 226, 86, 26);
    }
    bogies(cr, bottom);
}

constexpr std::array<Rgb, 7> kBodies{hex(0xE8F2F8), hex(0xF2E7C9), hex(0xC9E8D2), hex(0xF6D3DC),
                                     hex(0xD8D8E8), hex(0xFFE9A8), hex(0xCFE3FF)};
constexpr std::array<Rgb, 7> kStripes{hex(0x2F9E4F), hex(0xF08A24), hex(0x2E6FD8), hex(0xE23B4B),
                                      hex(0x8C4FC8), hex(0xF2C230), hex(0x18A7A0)};

// Stepping the stripe by 3 through 7 colours visits each before repeating. livery(4, 0) takes body
// 4, stripe 12 % 7 = 5, a mix amount of 0.30 and a single stripe. Numbers 7 apart share body and
// stripe but differ in double_stripe; numbers 14 apart differ in window tint. All 21 commuter
// liveries are therefore distinct.
Livery livery(int i, int palette_shift) {
    const auto n = kStripes.size();
    return {kBodies[static_cast<std::size_t>(i) % kBodies.size()],
            kStripes[static_cast<std::size_t>(i * 3 + palette_shift) % n],
            mix(palette::sky_blue, palette::white, 0.25 + 0.05 * (i % 3)), i % 2 == 1};
}

void add_train(Catalogue& catalogue, const std::string& prefix, const Livery& l,
               void (*draw)(cairo_t*, const Livery&, CarPiece)) {
    const std::pair<CarPiece, const char*> parts[] = {
        {CarPiece::head, "head"}, {CarPiece::car, "car"}, {CarPiece::tail, "tail"}};
    for (const auto& [part, name] : parts) {
        // The lambda copies the livery, since l refers to a temporary that is gone once
        // registration moves on. Likewise, p is a copy of an entry in the local parts array.
        SpriteDef def(prefix + "_" + name, kCarW, kCarH,
                      [l, draw, p = part](cairo_t* cr) { draw(cr, l, p); });
        def.pivot = kPivot;
        catalogue.add(std::move(def));
    }
}

}  // namespace

void register_vehicle_sprites(Catalogue& catalogue) {
    for (int i = 0; i < 21; ++i) {
        add_train(catalogue, "zairaisen_" + std::to_string(i), livery(i, 0), commuter);
    }
    // The shift of 2 pairs the same bodies with other stripes than the commuters have: number 0
    // gets stripe 2 here and stripe 0 there.
    for (int i = 0; i < 13; ++i) {
        add_train(catalogue, "shinkansen_" + std::to_string(i), livery(i, 2), bullet);
    }
}

}  // namespace assetgen
