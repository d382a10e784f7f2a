// What stands between a child and the world outside: the parental gate's keypad, its sleeping
// padlock and its questions.
#include <cmath>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr TextStyle kQuestionWords{hex(0x4A4A68), hex(0x2E2E48), palette::white};

// Closed eyes, rosy cheeks and a small smile: a face fast asleep. `size` is the face's width.
void sleeping_face(cairo_t* cr, double cx, double cy, double size) {
    const double u = size / 10;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 0.6 * u);
    for (int side : {-1, 1}) {
        const double ex = cx + side * 2.3 * u;
        cairo_new_sub_path(cr);
        cairo_arc(cr, ex, cy - 0.9 * u, 1.1 * u, 0.15 * kPi, 0.85 * kPi);
        cairo_stroke(cr);
        ellipse(cr, cx + side * 3.6 * u, cy + 1.0 * u, 1.1 * u, 0.7 * u);
        fill_plain(cr, palette::pink, 0.85);
        set_colour(cr, palette::ink);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + 0.9 * u, 0.9 * u, 0.2 * kPi, 0.8 * kPi);
    cairo_set_line_width(cr, 0.5 * u);
    cairo_stroke(cr);
}

// One "Z" of a sleeper's snore, drawn as a thick outlined stroke.
void snore_z(cairo_t* cr, double x, double y, double size) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + size, y);
        cairo_line_to(cr, x, y + size);
        cairo_line_to(cr, x + size, y + size);
        set_colour(cr, pass == 0 ? palette::ink : hex(0x9CC8FF));
        cairo_set_line_width(cr, pass == 0 ? size * 0.34 : size * 0.18);
        cairo_stroke(cr);
    }
}

void keypad_key(cairo_t* cr, double side) {
    const double c = side / 2;
    circle(cr, c, c + 6, c - 8);
    fill_plain(cr, hex(0x200A20), 0.3);
    circle(cr, c, c, c - 8);
    fill_gradient_outlined(cr, 8, hex(0xFFF7C8), side - 8, hex(0xFFC83D), 7);
    ellipse(cr, c - side * 0.16, c - side * 0.24, side * 0.15, side * 0.07);
    fill_plain(cr, palette::white, 0.7);
}

void tick_key(cairo_t* cr, double side) {
    const double c = side / 2;
    circle(cr, c, c + 6, c - 8);
    fill_plain(cr, hex(0x200A20), 0.3);
    circle(cr, c, c, c - 8);
    fill_gradient_outlined(cr, 8, hex(0x9BE59B), side - 8, hex(0x2F9E46), 7);
    ellipse(cr, c - side * 0.16, c - side * 0.24, side * 0.15, side * 0.07);
    fill_plain(cr, palette::white, 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, c - side * 0.2, c + side * 0.02);
        cairo_line_to(cr, c - side * 0.05, c + side * 0.17);
        cairo_line_to(cr, c + side * 0.22, c - side * 0.16);
        set_colour(cr, pass == 0 ? palette::ink : palette::white);
        cairo_set_line_width(cr, pass == 0 ? side * 0.16 : side * 0.09);
        cairo_stroke(cr);
    }
}

void answer_box(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 8, 12, w - 12, h - 16, 22);
    fill_plain(cr, hex(0x3A2040), 0.2);
    rounded_rect(cr, 6, 6, w - 12, h - 16, 22);
    fill_outlined(cr, palette::white, 6, hex(0x9CCBFF));
}

// A padlock fast asleep: the gate is resting and will wake by itself.
void sleeping_padlock(cairo_t* cr) {
    soft_shadow(cr, 150, 318, 110, 14, 0.25);
    // The shackle, shut.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_arc(cr, 150, 150, 64, kPi, 2 * kPi);
        cairo_line_to(cr, 214, 175);
        cairo_move_to(cr, 86, 175);
        cairo_line_to(cr, 86, 150);
        set_colour(cr, pass == 0 ? palette::ink : hex(0xC9CED8));
        cairo_set_line_width(cr, pass == 0 ? 40 : 26);
        cairo_stroke(cr);
    }
    rounded_rect(cr, 46, 160, 208, 150, 36);
    fill_gradient_outlined(cr, 160, hex(0xFFE27A), 310, hex(0xF0A81C), 8);
    gloss(cr, 66, 172, 110, 18, 0.5);
    sleeping_face(cr, 150, 238, 120);
    snore_z(cr, 226, 88, 34);
    snore_z(cr, 262, 40, 24);
    snore_z(cr, 250, 6, 16);
}

constexpr const char* kNumberWordsJa[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* kNumberWordsEn[] = {"",     "one", "two",   "three", "four",
                                          "five", "six", "seven", "eight", "nine"};

}  // namespace

void register_parents_assets(Catalogue& catalogue) {
    catalogue.add(SpriteDef{"gate_key", 168, 172, [](cairo_t* cr) { keypad_key(cr, 168); }});
    catalogue.add(SpriteDef{"gate_ok", 168, 172, [](cairo_t* cr) { tick_key(cr, 168); }});
    catalogue.add(SpriteDef{"gate_box", 132, 156, [](cairo_t* cr) { answer_box(cr, 132, 156); }});
    catalogue.add(SpriteDef{"gate_padlock", 300, 330, sleeping_padlock});
    // The gate's questions: every product of two numbers from 3 to 9 with two digits, in either
    // order, asked in words.
    for (int a = 3; a <= 9; ++a) {
        for (int b = 3; b <= 9; ++b) {
            if (a * b < 10) {
                continue;
            }
            catalogue.add(TextDef{
                "gate_q_" + std::to_string(a) + "_" + std::to_string(b),
                std::string(kNumberWordsJa[a]) + " かける " + kNumberWordsJa[b] + " は いくつ？",
                std::string("What is ") + kNumberWordsEn[a] + " times " + kNumberWordsEn[b] + "?",
                60, kQuestionWords});
        }
    }
}

}  // namespace assetgen
