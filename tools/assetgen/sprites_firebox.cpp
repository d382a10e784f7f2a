// The firebox and what goes into it: the firebox with its door shut, swinging and open, the
// lump of coal, the three floating additive tokens and the pieces they throw.
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr int kBoxW = 240;
constexpr int kBoxH = 220;
// The fire hole: an arch whose flat bottom is the grate.
constexpr double kHoleLeft = 52;
constexpr double kHoleRight = 188;
constexpr double kHoleTop = 58;
constexpr double kHoleBottom = 178;

constexpr Rgb kIron = hex(0x4B4560);
constexpr Rgb kIronDark = hex(0x2E2A3D);
constexpr Rgb kDoor = hex(0xE0522E);
constexpr Rgb kCoal = hex(0x34303F);

void hole_path(cairo_t* cr, double inset) {
    const double l = kHoleLeft + inset;
    const double r = kHoleRight - inset;
    const double top = kHoleTop + inset;
    const double bottom = kHoleBottom - inset;
    const double radius = (r - l) / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l, bottom);
    cairo_line_to(cr, l, top + radius);
    cairo_arc(cr, (l + r) / 2, top + radius, radius, kPi, 2 * kPi);
    cairo_line_to(cr, r, bottom);
    cairo_close_path(cr);
}

// One lump of coal: a chunky faceted stone with a cool glint.
void coal_lump(cairo_t* cr, double cx, double cy, double s, double line_w) {
    const Point corners[] = {{-0.9, 0.1},  {-0.55, -0.7}, {0.15, -0.9}, {0.85, -0.45},
                             {0.95, 0.35}, {0.35, 0.85},  {-0.5, 0.8}};
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + corners[0].x * s, cy + corners[0].y * s);
    for (const Point& p : corners) {
        cairo_line_to(cr, cx + p.x * s, cy + p.y * s);
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_gradient_outlined(cr, cy - s, hex(0x5A5670), cy + s, kCoal, line_w);
    // A lighter facet and a glint, so it reads as a shiny stone rather than a hole.
    cairo_move_to(cr, cx - 0.55 * s, cy - 0.7 * s);
    cairo_line_to(cr, cx + 0.15 * s, cy - 0.9 * s);
    cairo_line_to(cr, cx + 0.1 * s, cy - 0.2 * s);
    cairo_line_to(cr, cx - 0.45 * s, cy - 0.05 * s);
    cairo_close_path(cr);
    fill_plain(cr, hex(0x8A86A4), 0.8);
    star_path(cr, cx - 0.15 * s, cy - 0.45 * s, 0.22 * s, 0.07 * s, 4);
    fill_plain(cr, palette::white, 0.9);
}

// A flame with a happy face, like the gauges' fire.
void happy_flame(cairo_t* cr, double cx, double base, double w, double h, Rgb outer, Rgb inner) {
    flame_path(cr, cx, base, w, h);
    fill_outlined(cr, outer, 4);
    flame_path(cr, cx, base - 2, w * 0.55, h * 0.62);
    fill_plain(cr, inner);
    const double eye_y = base - h * 0.34;
    for (int side : {-1, 1}) {
        ellipse(cr, cx + side * w * 0.13, eye_y, 3.2, 4.8);
        fill_plain(cr, palette::ink);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, eye_y + 5, 6, 0.15 * kPi, 0.85 * kPi);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The fire inside the hole: a glow, flames (taller on the second flicker frame) and a heap of
// coal on the grate.
void fire_inside(cairo_t* cr, int flicker) {
    cairo_save(cr);
    hole_path(cr, 0);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kBoxW, kBoxH);
    fill_vgradient(cr, kHoleTop, hex(0x5A1E1E), kHoleBottom, hex(0xFF8A2B));
    cairo_new_path(cr);
    const double tall = flicker == 0 ? 1.0 : 1.12;
    const double lean = flicker == 0 ? 0 : 4;
    flame_path(cr, 84 - lean, 168, 52, 70 / tall);
    fill_outlined(cr, hex(0xFF6A2B), 4);
    flame_path(cr, 156 + lean, 168, 52, 76 * tall);
    fill_outlined(cr, hex(0xFF6A2B), 4);
    happy_flame(cr, 120, 170, 78, 104 * tall, hex(0xFF7A2B), hex(0xFFE14D));
    for (int i = 0; i < 5; ++i) {
        coal_lump(cr, 66 + i * 27.0, 172 - (i % 2) * 6.0, 16, 3);
    }
    cairo_restore(cr);
}

// Iron front plate with rivets, the arch rim around the hole, and a coal scuttle's worth of
// lumps on the step below, so that the box says "fire and coal" even with the door shut.
void firebox_front(cairo_t* cr) {
    soft_shadow(cr, kBoxW / 2.0, kBoxH - 12, 104, 12, 0.25);
    rounded_rect(cr, 16, 18, kBoxW - 32, kBoxH - 40, 26);
    fill_gradient_outlined(cr, 18, lighter(kIron, 0.15), kBoxH - 22, kIronDark, 7);
    gloss(cr, 40, 26, 150, 10, 0.2);
    for (double x : {36.0, kBoxW - 36.0}) {
        for (double y : {40.0, kBoxH - 44.0}) {
            circle(cr, x, y, 6);
            fill_outlined(cr, palette::gold, 2.5);
        }
    }
    hole_path(cr, -10);
    fill_outlined(cr, hex(0xB8B4CC), 5);
}

void door_shut(cairo_t* cr) {
    hole_path(cr, 0);
    fill_gradient_outlined(cr, kHoleTop, lighter(kDoor, 0.2), kHoleBottom, darker(kDoor, 0.2), 5);
    // Glowing slots: the fire shows through while the door is shut.
    for (int i = 0; i < 3; ++i) {
        rounded_rect(cr, 78, 92.0 + i * 20, 84, 10, 5);
        fill_outlined(cr, hex(0xFFD84D), 3);
    }
    // A big round handle on the side the door opens from.
    rounded_rect(cr, 166, 124, 14, 32, 7);
    fill_outlined(cr, palette::gold, 3.5);
    circle(cr, 173, 122, 9);
    fill_outlined(cr, palette::gold, 3.5);
}

// The door hinged on the left; `open` from 0 (shut) to 1 (wide open). Up to a right angle it
// is a panel whose free edge swings toward the hinge; past it the door folds back outside the
// box, its free edge growing as it turns toward us, so that the open door plainly shows.
void door_swung(cairo_t* cr, double open) {
    const double hinge = kHoleLeft;
    const double full = kHoleRight - kHoleLeft;
    const double free_x = open < 0.5 ? hinge + full * std::cos(open * kPi) : hinge - 40 * open;
    const double grow = 8 + 18 * open;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, hinge, kHoleTop + 30);
    cairo_line_to(cr, free_x, kHoleTop + 30 - grow);
    cairo_line_to(cr, free_x, kHoleBottom + grow);
    cairo_line_to(cr, hinge, kHoleBottom);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, kHoleTop, lighter(kDoor, 0.1), kHoleBottom, darker(kDoor, 0.3), 5);
    const double handle_x = hinge + (free_x - hinge) * 0.78;
    circle(cr, handle_x, (kHoleTop + kHoleBottom) / 2 + 10, 9);
    fill_outlined(cr, palette::gold, 3.5);
    // Hinges.
    for (double y : {kHoleTop + 40, kHoleBottom - 14}) {
        rounded_rect(cr, hinge - 9, y - 7, 18, 14, 4);
        fill_outlined(cr, palette::grey, 3);
    }
}

void coal_on_step(cairo_t* cr) {
    coal_lump(cr, 196, 190, 16, 3.5);
    coal_lump(cr, 216, 196, 12, 3);
}

void firebox_shut(cairo_t* cr) {
    firebox_front(cr);
    door_shut(cr);
    coal_on_step(cr);
}

void firebox_half(cairo_t* cr) {
    firebox_front(cr);
    fire_inside(cr, 0);
    door_swung(cr, 0.3);
    coal_on_step(cr);
}

void firebox_open(cairo_t* cr, int flicker) {
    firebox_front(cr);
    fire_inside(cr, flicker);
    door_swung(cr, 1.0);
    coal_on_step(cr);
}

void lump_sprite(cairo_t* cr) {
    soft_shadow(cr, 110, 190, 74, 12, 0.2);
    coal_lump(cr, 110, 110, 86, 8);
}

struct Grade {
    Rgb liquid;
    Rgb glow;
    int stars;
};
constexpr Grade kGrades[3] = {
    {hex(0x2F7BFF), hex(0xB8F4FF), 1},  // blue fire
    {hex(0xE5399B), hex(0xFFD2F0), 2},  // pink fire
    {hex(0x2DBE5A), hex(0xE8FFA8), 3},  // green fire
};

// A round magic bottle of the grade's colour, with as many stars as its grade.
void token(cairo_t* cr, const Grade& grade) {
    const double cx = 80;
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.3;
        star_path(cr, cx + 70 * std::cos(a), 92 + 62 * std::sin(a), 9, 3.5, 4);
        fill_outlined(cr, palette::yellow, 2.5);
    }
    rounded_rect(cr, cx - 16, 20, 32, 34, 8);
    fill_outlined(cr, palette::cream, 5);
    rounded_rect(cr, cx - 20, 10, 40, 18, 7);
    fill_outlined(cr, palette::brown, 5);
    circle(cr, cx, 96, 52);
    fill_outlined(cr, palette::white, 6);
    cairo_save(cr);
    circle(cr, cx, 96, 49);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - 60, 70, 120, 90);
    fill_vgradient(cr, 70, lighter(grade.liquid, 0.25), 150, darker(grade.liquid, 0.15));
    cairo_new_path(cr);
    ellipse(cr, cx, 70, 50, 8);
    fill_plain(cr, lighter(grade.liquid, 0.45));
    cairo_restore(cr);
    const double spacing = 26;
    const double first = cx - spacing * (grade.stars - 1) / 2.0;
    for (int i = 0; i < grade.stars; ++i) {
        star_path(cr, first + i * spacing, 112, 15, 6.5, 5);
        fill_outlined(cr, palette::yellow, 3);
    }
    gloss(cr, cx - 34, 56, 26, 40, 0.55);
}

// A glowing drop of the additive, what flies into the firebox.
void piece(cairo_t* cr, const Grade& grade) {
    const double cx = 80;
    circle(cr, cx, 90, 62);
    fill_plain(cr, grade.glow, 0.35);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, 22);
    cairo_curve_to(cr, cx + 20, 58, cx + 46, 76, cx + 46, 104);
    cairo_curve_to(cr, cx + 46, 130, cx + 26, 146, cx, 146);
    cairo_curve_to(cr, cx - 26, 146, cx - 46, 130, cx - 46, 104);
    cairo_curve_to(cr, cx - 46, 76, cx - 20, 58, cx, 22);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, 22, lighter(grade.liquid, 0.35), 146, grade.liquid, 6);
    star_path(cr, cx, 108, 20, 8, 5);
    fill_outlined(cr, palette::yellow, 3);
    gloss(cr, cx - 28, 70, 16, 34, 0.6);
}

}  // namespace

void register_firebox_sprites(Catalogue& catalogue) {
    catalogue.add(SpriteDef{"fire_box_shut", kBoxW, kBoxH, firebox_shut});
    catalogue.add(SpriteDef{"fire_box_half", kBoxW, kBoxH, firebox_half});
    catalogue.add(
        SpriteDef{"fire_box_open_a", kBoxW, kBoxH, [](cairo_t* cr) { firebox_open(cr, 0); }});
    catalogue.add(
        SpriteDef{"fire_box_open_b", kBoxW, kBoxH, [](cairo_t* cr) { firebox_open(cr, 1); }});
    catalogue.add(SpriteDef{"coal_lump", 220, 220, lump_sprite});
    for (int g = 0; g < 3; ++g) {
        const Grade grade = kGrades[g];
        const std::string n = std::to_string(g + 1);
        catalogue.add(
            SpriteDef{"tenkazai_" + n, 160, 160, [grade](cairo_t* cr) { token(cr, grade); }});
        catalogue.add(SpriteDef{"tenkazai_piece_" + n, 200, 200, [grade](cairo_t* cr) {
                                    // Drawn on the token's 160 grid; a piece flies at half size, so
                                    // it is drawn larger.
                                    cairo_scale(cr, 1.25, 1.25);
                                    piece(cr, grade);
                                }});
    }
}

}  // namespace assetgen
