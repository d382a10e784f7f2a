// Bedtime: the evening light, the night's stars and moon, and the engine shed where the train
// sleeps when the day's play time is over.
#include <cmath>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

// The evening sky laid over the ride: deep blue at the top, dusk pink low down. Narrow, as it is
// stretched across the screen.
void evening(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 64, 512);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 512);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.10, 0.11, 0.30);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.25, 0.20, 0.45);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.55, 0.33, 0.48);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void night_star(cairo_t* cr) {
    star_path(cr, 32, 33, 28, 12, 5);
    fill_outlined(cr, hex(0xFFF3A0), 4, hex(0x3A2F66));
    ellipse(cr, 26, 24, 5, 3);
    fill_plain(cr, palette::white, 0.8);
}

// A crescent moon asleep in its nightcap.
void sleepy_moon(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, 96, 104, 70, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 128, 84, 62, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_outlined(cr, hex(0xFFE98A), 6, hex(0x3A2F66));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A closed eye and a small smile on the inner curve.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, hex(0x3A2F66));
    cairo_set_line_width(cr, 5);
    cairo_new_path(cr);
    cairo_arc(cr, 56, 96, 9, 0.15 * kPi, 0.85 * kPi);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 62, 128, 8, 0.1 * kPi, 0.7 * kPi);
    cairo_stroke(cr);
    ellipse(cr, 48, 114, 8, 5);
    fill_plain(cr, palette::pink, 0.8);
    // The nightcap, drooping to the right with a bobble.
    cairo_move_to(cr, 36, 52);
    cairo_curve_to(cr, 60, 10, 130, 4, 168, 40);
    cairo_curve_to(cr, 140, 36, 110, 40, 92, 58);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x6C8BEA), 5, hex(0x3A2F66));
    circle(cr, 170, 44, 12);
    fill_outlined(cr, palette::white, 4, hex(0x3A2F66));
}

// A little engine seen from the side, its face on the smokebox front, fast asleep.
void sleeping_engine(cairo_t* cr, double x, double y) {
    const Rgb body = hex(0x4F86E0);
    // Cab and boiler.
    rounded_rect(cr, x + 250, y + 10, 120, 150, 14);
    fill_outlined(cr, body, 7);
    rounded_rect(cr, x + 270, y + 34, 70, 54, 10);
    fill_outlined(cr, hex(0xFFE9A8), 5);
    rounded_rect(cr, x + 230, y - 6, 160, 28, 12);
    fill_outlined(cr, hex(0xE2476E), 6);
    rounded_rect(cr, x + 60, y + 60, 200, 100, 40);
    fill_outlined(cr, body, 7);
    gloss(cr, x + 90, y + 70, 140, 14, 0.45);
    // Chimney and dome.
    rounded_rect(cr, x + 100, y + 10, 34, 56, 8);
    fill_outlined(cr, hex(0x34384A), 6);
    rounded_rect(cr, x + 160, y + 40, 44, 26, 12);
    fill_outlined(cr, hex(0xFFC83D), 5);
    // The smokebox front with its face.
    circle(cr, x + 62, y + 110, 54);
    fill_outlined(cr, hex(0xF4F1EA), 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 5);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_arc(cr, x + 62 + side * 18, y + 100, 10, 0.15 * kPi, 0.85 * kPi);
        cairo_stroke(cr);
        ellipse(cr, x + 62 + side * 32, y + 122, 9, 6);
        fill_plain(cr, palette::pink, 0.85);
        set_colour(cr, palette::ink);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x + 62, y + 124, 8, 0.2 * kPi, 0.8 * kPi);
    cairo_stroke(cr);
    // Underframe and wheels.
    rounded_rect(cr, x + 40, y + 156, 340, 24, 10);
    fill_outlined(cr, hex(0x34384A), 6);
    const WheelLook look{palette::red, palette::gold, 8};
    wheel(cr, x + 120, y + 196, 34, look, 6);
    wheel(cr, x + 210, y + 196, 34, look, 6);
    wheel(cr, x + 320, y + 202, 26, look, 6);
}

// One "Z" of a snore, outlined.
void snore(cairo_t* cr, double x, double y, double size) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + size, y);
        cairo_line_to(cr, x, y + size);
        cairo_line_to(cr, x + size, y + size);
        set_colour(cr, pass == 0 ? hex(0x3A2F66) : palette::white);
        cairo_set_line_width(cr, pass == 0 ? size * 0.34 : size * 0.18);
        cairo_stroke(cr);
    }
}

// The engine shed: a wooden house with a red roof and a wide arched door, lamp-lit inside, where
// the little engine sleeps.
void shed(cairo_t* cr) {
    soft_shadow(cr, 380, 452, 330, 16, 0.3);
    // Walls, then the roof over their top.
    rounded_rect(cr, 60, 130, 640, 320, 18);
    fill_gradient_outlined(cr, 130, hex(0xE9B77C), 450, hex(0xC98B52), 8);
    for (double px = 110; px < 700; px += 70) {
        cairo_move_to(cr, px, 160);
        cairo_line_to(cr, px, 444);
    }
    set_colour(cr, hex(0xA86F3C), 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 20, 165);
    cairo_line_to(cr, 380, 14);
    cairo_line_to(cr, 740, 165);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xD8504A), 8);
    // A lamp in the gable.
    circle(cr, 380, 104, 22);
    fill_outlined(cr, hex(0xFFF3A0), 6);
    // The arched door, warm lamplight inside.
    cairo_new_path(cr);
    cairo_move_to(cr, 170, 450);
    cairo_line_to(cr, 170, 380);
    cairo_arc(cr, 380, 380, 210, kPi, 2 * kPi);
    cairo_line_to(cr, 590, 450);
    cairo_close_path(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(380, 330, 20, 380, 330, 240);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.93, 0.66);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.85, 0.62, 0.36);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 205, 240);
    cairo_scale(cr, 0.85, 0.85);
    sleeping_engine(cr, 0, 0);
    cairo_restore(cr);
    // Rails out of the door.
    rounded_rect(cr, 40, 440, 680, 16, 6);
    fill_outlined(cr, hex(0x8A8F9E), 5);
    snore(cr, 600, 200, 30);
    snore(cr, 640, 150, 22);
    snore(cr, 632, 112, 15);
}

}  // namespace

void register_bedtime_sprites(Catalogue& catalogue) {
    catalogue.add(SpriteDef{"bedtime_evening", 64, 512, evening});
    catalogue.add(SpriteDef{"bedtime_star", 64, 64, night_star});
    catalogue.add(SpriteDef{"bedtime_moon", 190, 190, sleepy_moon});
    catalogue.add(SpriteDef{"bedtime_shed", 760, 470, shed});
}

}  // namespace assetgen
