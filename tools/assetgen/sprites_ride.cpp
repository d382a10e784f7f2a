// The child's steam trains, their wheels and rod, and the fire gauges.
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Where the separate wheel and rod sprites sit on every train body, in body pixels.
constexpr Point kDrivers[] = {{290, 222}, {370, 222}};
constexpr Point kSmallWheels[] = {{48, 236}, {104, 236}, {200, 236}, {446, 236}};
constexpr Point kRodCentre{330, 222};
constexpr double kRail = 258;  // wheels touch the rail here
constexpr double kDriverRadius = 36;
constexpr double kSmallRadius = 22;
constexpr double kCrankRadius = 16;

struct TrainLook {
    Rgb boiler;
    Rgb cab;
    Rgb roof;
    Rgb band;
    Rgb frame;
    Rgb tender;
};

void tender(cairo_t* cr, const TrainLook& look) {
    for (double x : {34.0, 62.0, 90.0, 118.0}) {
        circle(cr, x, 120, 18);
    }
    fill_silhouette(cr, palette::charcoal, 5);
    for (double x : {40.0, 70.0, 102.0}) {
        circle(cr, x, 112, 4);
        fill_plain(cr, palette::white, 0.35);
    }
    rounded_rect(cr, 18, 204, 118, 22, 6);
    fill_outlined(cr, darker(look.frame, 0.35), 5);
    rounded_rect(cr, 12, 118, 130, 94, 16);
    fill_gradient_outlined(cr, 118, lighter(look.tender, 0.15), 212, darker(look.tender, 0.15), 6);
    rounded_rect(cr, 12, 150, 130, 14, 0);
    fill_plain(cr, look.band);
    rounded_rect(cr, 12, 118, 130, 94, 16);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    star_path(cr, 77, 186, 14, 6.5, 5);
    fill_outlined(cr, palette::yellow, 3);
    gloss(cr, 24, 126, 70, 9, 0.35);
}

void boiler(cairo_t* cr, const TrainLook& look) {
    // Chimney and dome first, so the boiler's outline crosses their feet.
    rounded_rect(cr, 380, 46, 36, 60, 6);
    fill_outlined(cr, palette::charcoal, 6);
    rounded_rect(cr, 368, 30, 60, 22, 9);
    fill_outlined(cr, look.band, 6);
    rounded_rect(cr, 300, 76, 46, 34, 18);
    fill_outlined(cr, look.band, 6);
    gloss(cr, 308, 82, 18, 7, 0.5);

    rounded_rect(cr, 222, 98, 226, 94, 42);
    cairo_save(cr);
    fill_vgradient(cr, 98, lighter(look.boiler, 0.2), 192, darker(look.boiler, 0.2));
    cairo_clip(cr);
    for (double x : {262.0, 322.0, 382.0}) {
        cairo_rectangle(cr, x, 90, 12, 110);
    }
    set_colour(cr, look.band);
    cairo_fill(cr);
    cairo_restore(cr);
    rounded_rect(cr, 222, 98, 226, 94, 42);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    gloss(cr, 236, 108, 180, 10, 0.4);
}

void front(cairo_t* cr, const TrainLook& look) {
    rounded_rect(cr, 404, 190, 58, 34, 10);
    fill_outlined(cr, look.frame, 5);
    cairo_move_to(cr, 452, 206);
    cairo_line_to(cr, 504, 248);
    cairo_line_to(cr, 452, 248);
    cairo_close_path(cr);
    fill_outlined(cr, look.frame, 5);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    for (double x : {466.0, 480.0}) {
        cairo_move_to(cr, x, 220 + (x - 466) * 0.4);
        cairo_line_to(cr, x, 246);
    }
    cairo_stroke(cr);

    circle(cr, 448, 145, 55);
    fill_outlined(cr, darker(look.boiler, 0.3), 6);
    circle(cr, 450, 145, 45);
    fill_gradient_outlined(cr, 100, hex(0xFBF7EE), 190, hex(0xDCD6CC), 5);
    friendly_face(cr, 452, 146, 58);
    rounded_rect(cr, 432, 70, 32, 26, 8);
    fill_outlined(cr, palette::charcoal, 5);
    circle(cr, 448, 80, 10);
    fill_outlined(cr, palette::yellow, 3);
}

void cab(cairo_t* cr, const TrainLook& look) {
    rounded_rect(cr, 136, 52, 100, 150, 10);
    fill_gradient_outlined(cr, 52, lighter(look.cab, 0.15), 202, darker(look.cab, 0.15), 6);
    rounded_rect(cr, 136, 150, 100, 12, 0);
    fill_plain(cr, look.band);
    rounded_rect(cr, 136, 52, 100, 150, 10);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    rounded_rect(cr, 156, 76, 60, 54, 14);
    fill_gradient_outlined(cr, 76, hex(0xCDEFFF), 130, hex(0x8FD0F5), 5);
    gloss(cr, 164, 84, 26, 8, 0.7);
    rounded_rect(cr, 124, 34, 124, 26, 12);
    fill_outlined(cr, look.roof, 6);
}

void frame(cairo_t* cr, const TrainLook& look) {
    rounded_rect(cr, 176, 204, 240, 22, 6);
    fill_outlined(cr, darker(look.frame, 0.35), 5);
    rounded_rect(cr, 128, 188, 346, 20, 8);
    fill_outlined(cr, look.frame, 6);
}

void train_body(cairo_t* cr, const TrainLook& look) {
    tender(cr, look);
    frame(cr, look);
    boiler(cr, look);
    cab(cr, look);
    front(cr, look);
}

SpriteDef train(std::string name, TrainLook look) {
    SpriteDef def{std::move(name), 512, 264, [look](cairo_t* cr) { train_body(cr, look); }};
    def.anchors["sl_wheel"] = {kDrivers[0], kDrivers[1]};
    def.anchors["sl_wheel_small"] = {kSmallWheels[0], kSmallWheels[1], kSmallWheels[2],
                                     kSmallWheels[3]};
    // The rod hangs from the crank pins: its centre is the sl_rod anchor plus crank_offset
    // turned by the wheels' angle.
    def.anchors["sl_rod"] = {kRodCentre};
    def.anchors["crank_offset"] = {{kCrankRadius, 0}};
    def.anchors["rail"] = {{256, kRail}};
    return def;
}

SpriteDef wheel_sprite(std::string name, double radius, int spokes) {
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
                for (double x : {16.0, 96.0}) {
                    circle(cr, x, 12, 8);
                    fill_outlined(cr, hex(0xD9DDE6), 4);
                    circle(cr, x, 12, 2.5);
                    fill_plain(cr, palette::ink);
                }
            }};
}

struct FlameLook {
    Rgb outer;
    Rgb inner;
    bool special;
};

void flame(cairo_t* cr, double cx, double base, double w, double h, const FlameLook& look,
           bool face) {
    flame_path(cr, cx, base, w, h);
    fill_outlined(cr, look.outer, 4);
    flame_path(cr, cx, base - 2, w * 0.55, h * 0.6);
    fill_plain(cr, look.inner);
    if (face && h > 36) {
        const double eye_y = base - h * 0.32;
        for (int side : {-1, 1}) {
            ellipse(cr, cx + side * w * 0.12, eye_y, 2.8, 4.2);
            fill_plain(cr, palette::ink);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, eye_y + 4, 5, 0.15 * kPi, 0.85 * kPi);
        set_colour(cr, palette::ink);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// A little stove with a dial: the needle and the fire grow with the speed band; the three
// additive gauges burn in their own colours with sparkles.
void fire_gauge(cairo_t* cr, int index) {
    const bool special = index >= 5;
    const double level = special ? 5.0 : index;
    rounded_rect(cr, 8, 8, 224, 224, 44);
    fill_gradient_outlined(cr, 8, hex(0x4A3B6B), 232, hex(0x2A2142), 7);
    gloss(cr, 34, 20, 120, 10, 0.18);

    const double cx = 120;
    const double cy = 126;
    const double r = 80;
    const Rgb bands[] = {hex(0x5BC0FF), hex(0x6BD66B), hex(0xFFE14D), hex(0xFF9E3D), hex(0xFF5A5A)};
    const double a0 = kPi * 1.1;
    const double a1 = kPi * 1.9;
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 28);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double s0 = a0 + (a1 - a0) * i / 5.0 + 0.015;
        const double s1 = a0 + (a1 - a0) * (i + 1) / 5.0 - 0.015;
        const bool lit = i <= level;
        set_colour(cr, lit ? bands[i] : mix(bands[i], hex(0x2A2142), 0.65));
        cairo_set_line_width(cr, 18);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, s0, s1);
        cairo_stroke(cr);
    }
    const double t = special ? 0.97 : (level + 0.5) / 5.0;
    const double a = a0 + (a1 - a0) * t;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 11);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 68 * std::cos(a), cy + 68 * std::sin(a));
    cairo_stroke(cr);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 66 * std::cos(a), cy + 66 * std::sin(a));
    cairo_stroke(cr);
    circle(cr, cx, cy, 12);
    fill_outlined(cr, palette::gold, 4);

    rounded_rect(cr, 36, 150, 168, 70, 22);
    fill_gradient_outlined(cr, 150, hex(0x1E1426), 220, hex(0x5A1E1E), 6);
    const FlameLook looks[] = {
        {hex(0xFF6A2B), hex(0xFFD84D), false},  // speed bands
        {hex(0x2F7BFF), hex(0xB8F4FF), true},   // additive 1: blue fire
        {hex(0xE5399B), hex(0xFFD2F0), true},   // additive 2: pink fire
        {hex(0x2DBE5A), hex(0xE8FFA8), true},   // additive 3: green fire
    };
    const FlameLook& look = special ? looks[index - 4] : looks[0];
    const double heights[] = {14, 26, 38, 48, 56, 62};
    const double h = heights[static_cast<int>(level)];
    cairo_save(cr);
    rounded_rect(cr, 36, 140, 168, 77, 22);
    cairo_clip(cr);
    flame(cr, 78, 214, 40, h * 0.75, look, false);
    flame(cr, 162, 214, 40, h * 0.8, look, false);
    flame(cr, 120, 216, 56, h, look, true);
    cairo_restore(cr);
    if (special) {
        const Point sparks[] = {{40, 58}, {198, 52}, {30, 136}, {210, 140}, {120, 30}};
        for (const Point& p : sparks) {
            star_path(cr, p.x, p.y, 11, 4.5, 4);
            fill_outlined(cr, lighter(look.inner, 0.3), 2.5);
        }
    }
}

}  // namespace

void register_ride_sprites(Catalogue& catalogue) {
    catalogue.add(train("sl_0", {hex(0x2F62D8), hex(0xE8443A), hex(0x3A3350), palette::gold,
                                 hex(0xD8322C), hex(0x2F62D8)}));
    catalogue.add(train("sl_1", {hex(0x34A853), hex(0xFFC43D), hex(0x2E6B3A), hex(0xFF8A3D),
                                 hex(0x2E6B3A), hex(0x34A853)}));
    catalogue.add(train("sl_2", {hex(0x3B3B4F), hex(0x55556E), hex(0x26263A), palette::gold,
                                 hex(0xD8322C), hex(0x3B3B4F)}));
    catalogue.add(wheel_sprite("sl_wheel", kDriverRadius, 10));
    catalogue.add(wheel_sprite("sl_wheel_small", kSmallRadius, 6));
    catalogue.add(rod_sprite());
    for (int i = 0; i < 8; ++i) {
        catalogue.add(SpriteDef{"fire_gauge_" + std::to_string(i), 240, 240,
                                [i](cairo_t* cr) { fire_gauge(cr, i); }});
    }
}

}  // namespace assetgen
