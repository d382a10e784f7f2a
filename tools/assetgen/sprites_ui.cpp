// Buttons, popups and the heart panel.
#include <string>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

void button_base(cairo_t* cr) {
    soft_shadow(cr, 96, 104, 84, 84, 0.35);
    circle(cr, 96, 94, 84);
    fill_gradient_outlined(cr, 10, hex(0xFFFFFF), 178, hex(0xFFE7B8), 8);
    circle(cr, 96, 94, 70);
    set_colour(cr, hex(0xFFC85A), 0.9);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipse(cr, 70, 50, 30, 14);
    fill_plain(cr, palette::white, 0.8);
}

// The dark plate is the same 300 by 92 shape as the face, moved 4 px right and 14 px down, so it
// ends at y 112 inside the 120 px tall sprite. Radius 46 is half of 92, which makes both ends full
// half circles.
void ui_button(cairo_t* cr) {
    rounded_rect(cr, 10, 20, 300, 92, 46);
    fill_plain(cr, hex(0x8A3A10), 0.35);
    rounded_rect(cr, 6, 6, 300, 92, 46);
    fill_gradient_outlined(cr, 6, hex(0xFFC23D), 98, hex(0xFF8A1F), 7);
    gloss(cr, 34, 16, 200, 16, 0.45);
}

// Offsets, highlight and outline width all scale with size, so one routine serves both the panel
// hearts and the larger icon. With cy 50 and size 62 the gradient runs from y 19 to y 81.
void heart_icon(cairo_t* cr, double cx, double cy, double size) {
    heart_path(cr, cx, cy, size);
    fill_gradient_outlined(cr, cy - size / 2, hex(0xFF6B81), cy + size / 2, hex(0xE8283F),
                           size * 0.08);
    ellipse(cr, cx - size * 0.24, cy - size * 0.22, size * 0.12, size * 0.08);
    fill_plain(cr, palette::white, 0.85);
}

void empty_heart(cairo_t* cr, double cx, double cy, double size) {
    heart_path(cr, cx, cy, size);
    fill_outlined(cr, hex(0xF6D7DE), size * 0.07, hex(0xC99AA6));
}

// Slots numbered below filled get a full heart and the rest an empty one, so 0 shows five empty
// hearts and 5 or more shows five full ones.
void heart_panel(cairo_t* cr, int filled) {
    rounded_rect(cr, 8, 14, 424, 86, 43);
    fill_plain(cr, hex(0x7A2040), 0.3);
    rounded_rect(cr, 6, 6, 424, 86, 43);
    fill_gradient_outlined(cr, 6, hex(0xFFF5F7), 92, hex(0xFFD9E1), 7);
    for (int i = 0; i < 5; ++i) {
        // Centres fall at 58, 138, 218, 298 and 378. The middle one is also the centre of the
        // panel face, which spans x 6 to 430.
        const double cx = 58 + i * 80.0;
        if (i < filled) {
            heart_icon(cr, cx, 50, 62);
        } else {
            empty_heart(cr, cx, 50, 54);
        }
    }
}

void round_icon_button(cairo_t* cr, double side, Rgb top, Rgb bottom) {
    const double c = side / 2;
    circle(cr, c, c + 4, c - 6);
    fill_plain(cr, hex(0x200A20), 0.3);
    circle(cr, c, c, c - 6);
    fill_gradient_outlined(cr, 6, top, side - 6, bottom, 6);
    ellipse(cr, c - side * 0.16, c - side * 0.2, side * 0.16, side * 0.08);
    fill_plain(cr, palette::white, 0.6);
}

// The ink pass is 8 px wider than the white one, which leaves a 4 px dark rim. Both bars go into a
// single stroke per pass, so no rim cuts through the white where they meet. The path is rebuilt
// each time because cairo_stroke clears it.
void cross(cairo_t* cr, double c, double arm, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        set_colour(cr, pass == 0 ? palette::ink : palette::white);
        cairo_set_line_width(cr, pass == 0 ? width + 8 : width);
        cairo_move_to(cr, c - arm, c - arm);
        cairo_line_to(cr, c + arm, c + arm);
        cairo_move_to(cr, c + arm, c - arm);
        cairo_line_to(cr, c - arm, c + arm);
        cairo_stroke(cr);
    }
}

void plus(cairo_t* cr, double c, double arm, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        set_colour(cr, pass == 0 ? palette::ink : palette::white);
        cairo_set_line_width(cr, pass == 0 ? width + 8 : width);
        cairo_move_to(cr, c - arm, c);
        cairo_line_to(cr, c + arm, c);
        cairo_move_to(cr, c, c - arm);
        cairo_line_to(cr, c, c + arm);
        cairo_stroke(cr);
    }
}

void popup_panel(cairo_t* cr) {
    rounded_rect(cr, 14, 26, 860, 540, 56);
    fill_plain(cr, hex(0x3A2040), 0.25);
    rounded_rect(cr, 8, 8, 860, 540, 56);
    fill_gradient_outlined(cr, 8, hex(0xFFFDF6), 548, hex(0xFFF0D2), 8);
    rounded_rect(cr, 30, 30, 816, 496, 40);
    set_colour(cr, hex(0xFFC978));
    cairo_set_line_width(cr, 5);
    // A dash count of 0 turns dashing off, so the inner border is solid whatever dash the context
    // held before.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
    rounded_rect(cr, 60, 18, 300, 18, 9);
    fill_plain(cr, palette::white, 0.8);
    for (const Point& p : {Point{70, 500}, Point{806, 60}, Point{806, 500}, Point{70, 60}}) {
        star_path(cr, p.x, p.y, 16, 7, 5);
        fill_outlined(cr, hex(0xFFD84D), 3, hex(0xE0A030));
    }
}

}  // namespace

// The drawing routines use fixed coordinates, so the width and height given here must change
// together with them.
void register_ui_sprites(Catalogue& catalogue) {
    catalogue.add(SpriteDef{"btn_base", 192, 200, button_base});
    catalogue.add(SpriteDef{"ui_button", 320, 120, ui_button});
    catalogue.add(SpriteDef{"popup_panel", 880, 572, popup_panel});
    catalogue.add(SpriteDef{"popup_close", 100, 104, [](cairo_t* cr) {
                                round_icon_button(cr, 100, hex(0xFF7A7A), hex(0xE23B3B));
                                cross(cr, 50, 18, 12);
                            }});
    catalogue.add(
        SpriteDef{"heart_icon", 100, 100, [](cairo_t* cr) { heart_icon(cr, 50, 51, 86); }});
    // Both ends are included, giving six panels from heart_panel_0 to heart_panel_5. The count is
    // captured by value so that each sprite keeps its own.
    for (int i = 0; i <= 5; ++i) {
        catalogue.add(SpriteDef{"heart_panel_" + std::to_string(i), 440, 106,
                                [i](cairo_t* cr) { heart_panel(cr, i); }});
    }
    catalogue.add(SpriteDef{"heart_plus", 100, 104, [](cairo_t* cr) {
                                round_icon_button(cr, 100, hex(0x7EE07E), hex(0x2FAE4A));
                                plus(cr, 50, 20, 12);
                            }});
}

}  // namespace assetgen
