// The driving controls: the mode button's two faces, the master-controller panel and lever,
// the notch buttons, the speed gauge and the notice shown when a mode change is refused.
#include <array>
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The game shows these at 100 pixels per world unit.
constexpr int kPanelW = 170;
constexpr int kPanelH = 340;
// The panel's centre sits at lever height 0.5, so a lever height y lies at this pixel row.
constexpr double lever_row(double lever_y) {
    return kPanelH / 2.0 - (lever_y - 0.5) * 100;
}

struct Zone {
    double top;     // lever height at the zone's upper edge
    double bottom;  // and at its lower edge
    Rgb colour;
};

// Braking above neutral, three strengths of power below it; the colours run from red (stop)
// through white (rest) to a deepening green (go).
constexpr std::array<Zone, 6> kZones = {{
    {2.0, 1.5, hex(0xE8443A)},
    {1.5, 1.0, hex(0xFF9A6B)},
    {1.0, 0.8, hex(0xFFF6E0)},
    {0.8, 0.2, hex(0xA8E27A)},
    {0.2, -0.4, hex(0x5CC45A)},
    {-0.4, -1.0, hex(0x2E9A48)},
}};

void round_button_base(cairo_t* cr, double cx, double cy, double r, Rgb top, Rgb bottom) {
    circle(cr, cx + 3, cy + 6, r);
    fill_plain(cr, hex(0x2A1E38), 0.3);
    circle(cr, cx, cy, r);
    fill_gradient_outlined(cr, cy - r, top, cy + r, bottom, 8);
    circle(cr, cx, cy, r - 12);
    set_colour(cr, palette::white, 0.35);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    gloss(cr, cx - r * 0.5, cy - r * 0.78, r, r * 0.2, 0.45);
}

// The lever's handle as drawn on the mode button and as the lever itself.
void lever_grip(cairo_t* cr, double cx, double cy, double w, double h) {
    rounded_rect(cr, cx - w * 0.08, cy, w * 0.16, h * 1.1, w * 0.06);
    fill_outlined(cr, hex(0xB8BFCC), h * 0.12);
    rounded_rect(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    fill_gradient_outlined(cr, cy - h / 2, hex(0xFF6B5E), cy + h / 2, hex(0xC9302A), h * 0.14);
    gloss(cr, cx - w * 0.36, cy - h * 0.32, w * 0.5, h * 0.18, 0.55);
}

// A little locomotive face-on: the "drives itself" sign.
void little_engine(cairo_t* cr, double cx, double cy, double s) {
    rounded_rect(cr, cx - 0.2 * s, cy - 0.62 * s, 0.22 * s, 0.3 * s, 0.05 * s);
    fill_outlined(cr, palette::charcoal, 0.06 * s);
    rounded_rect(cr, cx - 0.5 * s, cy - 0.38 * s, s, 0.86 * s, 0.2 * s);
    fill_outlined(cr, hex(0x2F62D8), 0.07 * s);
    circle(cr, cx, cy + 0.02 * s, 0.3 * s);
    fill_outlined(cr, hex(0xFBF7EE), 0.05 * s);
    friendly_face(cr, cx, cy + 0.04 * s, 0.42 * s);
    rounded_rect(cr, cx - 0.56 * s, cy + 0.38 * s, 1.12 * s, 0.16 * s, 0.08 * s);
    fill_outlined(cr, hex(0xD8322C), 0.05 * s);
}

void mode_button_auto(cairo_t* cr) {
    round_button_base(cr, 75, 72, 64, hex(0x7FD0FF), hex(0x2F8BE0));
    little_engine(cr, 75, 74, 70);
    // Two curved arrows round it: it goes by itself.
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double start : {-0.15 * kPi, 0.85 * kPi}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 75, 74, 50, start, start + 0.5 * kPi);
        cairo_stroke(cr);
        const double a = start + 0.5 * kPi;
        const double tx = 75 + 50 * std::cos(a);
        const double ty = 74 + 50 * std::sin(a);
        const double dx = -std::sin(a);
        const double dy = std::cos(a);
        cairo_move_to(cr, tx + 10 * dx, ty + 10 * dy);
        cairo_line_to(cr, tx - 4 * dx + 9 * std::cos(a), ty - 4 * dy + 9 * std::sin(a));
        cairo_move_to(cr, tx + 10 * dx, ty + 10 * dy);
        cairo_line_to(cr, tx - 4 * dx - 9 * std::cos(a), ty - 4 * dy - 9 * std::sin(a));
        cairo_stroke(cr);
    }
}

void mode_button_mascon(cairo_t* cr) {
    round_button_base(cr, 75, 72, 64, hex(0xFFC15A), hex(0xF07A1E));
    rounded_rect(cr, 50, 36, 50, 80, 14);
    fill_outlined(cr, hex(0x3A3350), 5);
    rounded_rect(cr, 71, 44, 8, 64, 4);
    fill_plain(cr, palette::ink);
    lever_grip(cr, 75, 66, 64, 22);
}

// The lever's slot with the zones' colours on both sides and a tick at every zone edge.
void panel(cairo_t* cr) {
    const double w = kPanelW;
    const double h = kPanelH;
    rounded_rect(cr, 10, 14, w - 14, h - 18, 30);
    fill_plain(cr, hex(0x2A1E38), 0.3);
    rounded_rect(cr, 6, 6, w - 14, h - 14, 30);
    fill_gradient_outlined(cr, 6, hex(0x5A5078), h - 8, hex(0x3A3350), 7);
    gloss(cr, 24, 14, 90, 9, 0.25);

    for (const Zone& zone : kZones) {
        const double y0 = lever_row(zone.top);
        const double y1 = lever_row(zone.bottom);
        for (double x : {20.0, w - 48.0}) {
            cairo_rectangle(cr, x, y0, 22, y1 - y0);
            fill_plain(cr, zone.colour);
        }
    }
    for (double x : {20.0, w - 48.0}) {
        rounded_rect(cr, x, lever_row(2.0), 22, lever_row(-1.0) - lever_row(2.0), 8);
        set_colour(cr, palette::ink);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    for (double edge : {1.5, 1.0, 0.8, 0.2, -0.4}) {
        for (double x : {20.0, w - 48.0}) {
            cairo_move_to(cr, x, lever_row(edge));
            cairo_line_to(cr, x + 22, lever_row(edge));
        }
    }
    cairo_stroke(cr);

    // The slot the lever's stem runs in.
    const double cx = w / 2 - 4;
    rounded_rect(cr, cx - 12, lever_row(2.0) - 6, 24, lever_row(-1.0) - lever_row(2.0) + 12, 12);
    fill_outlined(cr, hex(0x1A1426), 4);
    // Arrows: up for slower, down for faster.
    auto chevron = [cr](double x, double y, double dir, Rgb colour) {
        cairo_move_to(cr, x - 10, y + 6 * dir);
        cairo_line_to(cr, x, y - 6 * dir);
        cairo_line_to(cr, x + 10, y + 6 * dir);
        set_colour(cr, colour);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    chevron(cx, lever_row(1.95) + 2, 1, hex(0xFFB3A8));
    chevron(cx, lever_row(-0.95) - 2, -1, hex(0xC8F5B0));
}

void lever(cairo_t* cr) {
    lever_grip(cr, 65, 26, 110, 36);
}

enum class Notch { up, down };

void notch_button(cairo_t* cr, Notch which) {
    const bool up = which == Notch::up;
    round_button_base(cr, 58, 56, 50, up ? hex(0x8EE07A) : hex(0x8FD3FF),
                      up ? hex(0x34A853) : hex(0x2F7FE0));
    // A fat arrow pointing the way the notch goes.
    const double dir = up ? -1 : 1;
    auto arrow = [cr, dir](double cy) {
        cairo_move_to(cr, 58, cy + 20 * dir);
        cairo_line_to(cr, 84, cy - 4 * dir);
        cairo_line_to(cr, 70, cy - 4 * dir);
        cairo_line_to(cr, 70, cy - 20 * dir);
        cairo_line_to(cr, 46, cy - 20 * dir);
        cairo_line_to(cr, 46, cy - 4 * dir);
        cairo_line_to(cr, 32, cy - 4 * dir);
        cairo_close_path(cr);
        fill_outlined(cr, palette::white, 5);
    };
    arrow(56);
}

void speed_gauge(cairo_t* cr) {
    rounded_rect(cr, 10, 12, 176, 186, 34);
    fill_plain(cr, hex(0x2A1E38), 0.3);
    rounded_rect(cr, 6, 6, 176, 186, 34);
    fill_gradient_outlined(cr, 6, hex(0x4A3B6B), 192, hex(0x2A2142), 7);
    gloss(cr, 28, 14, 100, 9, 0.2);

    // A speedometer's scale from slow (blue) to fast (red) above the number window.
    const double cx = 94;
    const double cy = 92;
    const double r = 58;
    const Rgb bands[] = {hex(0x5BC0FF), hex(0x6BD66B), hex(0xFFE14D), hex(0xFF9E3D), hex(0xFF5A5A)};
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 22);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, kPi * 1.05, kPi * 1.95);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double a0 = kPi * (1.05 + 0.18 * i) + 0.02;
        const double a1 = kPi * (1.05 + 0.18 * (i + 1)) - 0.02;
        set_colour(cr, bands[i]);
        cairo_set_line_width(cr, 13);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_stroke(cr);
    }
    // The train that goes fast: a little engine in the middle of the dial.
    little_engine(cr, cx, 66, 34);

    // The game lays the number over this window, 20 px below the centre.
    rounded_rect(cr, 20, 84, 148, 72, 20);
    fill_gradient_outlined(cr, 84, hex(0x2C6FB8), 156, hex(0x1B4A85), 6);
    gloss(cr, 32, 90, 80, 7, 0.25);
}

// A speech bubble pointing at the mode button: the lever with a "no" sign over it.
void refusal(cairo_t* cr) {
    rounded_rect(cr, 10, 14, 316, 130, 44);
    fill_plain(cr, hex(0x2A1E38), 0.25);
    rounded_rect(cr, 6, 8, 316, 130, 44);
    cairo_move_to(cr, 318, 58);
    cairo_line_to(cr, 356, 74);
    cairo_line_to(cr, 318, 92);
    cairo_close_path(cr);
    fill_silhouette(cr, hex(0xFFF6E0), 10);
    rounded_rect(cr, 6, 8, 316, 130, 44);
    fill_plain(cr, hex(0xFFF6E0));

    lever_grip(cr, 92, 66, 90, 30);
    circle(cr, 92, 73, 50);
    set_colour(cr, hex(0xE8443A));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_move_to(cr, 92 - 35, 73 + 35);
    cairo_line_to(cr, 92 + 35, 73 - 35);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);

    // A little clock: wait a moment.
    circle(cr, 230, 73, 42);
    fill_outlined(cr, palette::white, 7);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 230, 73);
    cairo_line_to(cr, 230, 46);
    cairo_move_to(cr, 230, 73);
    cairo_line_to(cr, 250, 84);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        circle(cr, 230 + 33 * std::cos(a), 73 + 33 * std::sin(a), i % 3 == 0 ? 3.5 : 2);
        fill_plain(cr, palette::ink);
    }
}

}  // namespace

void register_driving_sprites(Catalogue& catalogue) {
    catalogue.add(SpriteDef{"mascon_btn_auto", 150, 150, mode_button_auto});
    catalogue.add(SpriteDef{"mascon_btn_mascon", 150, 150, mode_button_mascon});
    catalogue.add(SpriteDef{"mascon_panel", kPanelW, kPanelH, panel});
    // The lever's position is the grip's centre.
    SpriteDef grip{"mascon_lever", 130, 70, lever};
    grip.pivot = {0.5, 1 - 26.0 / 70};
    catalogue.add(std::move(grip));
    catalogue.add(
        SpriteDef{"speed_con_up", 120, 120, [](cairo_t* cr) { notch_button(cr, Notch::up); }});
    catalogue.add(
        SpriteDef{"speed_con_down", 120, 120, [](cairo_t* cr) { notch_button(cr, Notch::down); }});
    catalogue.add(SpriteDef{"speed_gage", 190, 200, speed_gauge});
    catalogue.add(SpriteDef{"mascon_error", 364, 150, refusal});
}

}  // namespace assetgen
