// Title, start button plates, SP button, load panel and network alert panel; the ledger's sounds.
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "synth_kit.h"

namespace assetgen {

// In texts_shell.cpp.
void register_shell_texts(Catalogue& catalogue);

namespace {

// The corner radius of 68 is half the height of 136, so both ends are half circles. The shade is
// the same shape moved by 6 and 16, and it comes first because the plate is painted over it. It
// ends at 406 by 160, inside the 408 by 168 canvas.
void start_plate(cairo_t* cr) {
    rounded_rect(cr, 14, 24, 392, 136, 68);
    fill_plain(cr, hex(0x8A3A10), 0.35);
    rounded_rect(cr, 8, 8, 392, 136, 68);
    fill_gradient_outlined(cr, 8, hex(0x7EE07E), 144, hex(0x2FAE4A), 9);
    gloss(cr, 50, 22, 280, 22, 0.45);
}

// The caller gives the colours, so one drawing serves both languages. The disc spans y 7 to 119
// (63 less and plus 56) and the gradient uses the same two ends; if the disc moves, they must move
// too.
void sp_button(cairo_t* cr, Rgb top, Rgb bottom) {
    soft_shadow(cr, 65, 70, 58, 58, 0.35);
    circle(cr, 65, 63, 56);
    fill_gradient_outlined(cr, 7, top, 119, bottom, 8);
    star_path(cr, 65, 65, 40, 18, 5);
    fill_outlined(cr, hex(0xFFF4A0), 5, hex(0xC77800));
}

// Full-screen pictures are as wide as a 21:9 screen at the camera's ten units of height.
constexpr int kScreenWidth = 2400;
constexpr int kScreenHeight = 1024;

void title_background(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    fill_vgradient(cr, 0, hex(0x7CC8FF), kScreenHeight, hex(0xD8F1FF));
    for (int i = 0; i < 6; ++i) {
        cloud_path(cr, 180 + 420 * i, 180 + 60 * (i % 2), 220);
        fill_plain(cr, palette::white, 0.9);
    }
    // The hill's centre lies below the canvas, at 1060 against a height of 1024, so just its upper
    // part shows.
    ellipse(cr, kScreenWidth / 2.0, 1060, 1640, 260);
    fill_outlined(cr, hex(0x8EDB6A), 8, hex(0x4C9A3A));
}

void load_panel(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    fill_vgradient(cr, 0, hex(0xFFE9A8), kScreenHeight, hex(0xFFC978));
    for (int i = 0; i < 3; ++i) {
        heart_path(cr, kScreenWidth / 2.0 - 140 + 140 * i, 700, 90);
        fill_outlined(cr, hex(0xFF6F91), 6);
    }
}

void alert_panel(cairo_t* cr) {
    rounded_rect(cr, 18, 18, 1044, 604, 48);
    fill_gradient_outlined(cr, 18, hex(0xFFFFFF), 622, hex(0xFFF1DA), 10);
    rounded_rect(cr, 60, 40, 960, 110, 40);
    fill_plain(cr, hex(0xFF8A5C), 0.9);
}

constexpr double kTwoPi = 2 * std::numbers::pi;

// Notes are mixed in at their own starts while earlier ones still ring. The buffer holds one
// spacing per note plus a full ring: three notes at 0.06 with a ring of 0.5 make 0.68 s, and the
// last, starting at 0.12, has 0.56 s left.
Samples chime(std::initializer_list<double> notes, double spacing, double ring) {
    Samples out(sample_count(spacing * static_cast<double>(notes.size()) + ring));
    double at = 0;
    for (double freq : notes) {
        mix_into(out, fm_bell(freq, 2.0, 1.2, ring, ring / 3), at);
        at += spacing;
    }
    return out;
}

Samples poon() {
    Samples out(sample_count(0.35));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        // The pitch slides from 520 to 260 Hz, so the phase is summed sample by sample. Putting
        // the changing pitch straight into sin(2 pi f t) would make it fall twice as fast, to 0 at
        // the end.
        phase += kTwoPi * (520 - 260 * t / 0.35) / kSampleRate;
        out[i] = static_cast<float>(attack_decay(t, 0.005, 0.1) * std::sin(phase));
    }
    return out;
}

}  // namespace

void register_shell_assets(Catalogue& catalogue) {
    catalogue.add(SpriteDef{"title_bg", kScreenWidth, kScreenHeight, title_background});
    catalogue.add(SpriteDef{"start_btn_ja", 408, 168, start_plate});
    catalogue.add(SpriteDef{"start_btn_en", 408, 168, start_plate});
    catalogue.add(SpriteDef{"sp_btn_ja", 130, 132,
                            [](cairo_t* cr) { sp_button(cr, hex(0xB98CFF), hex(0x7A4FE0)); }});
    catalogue.add(SpriteDef{"sp_btn_en", 130, 132,
                            [](cairo_t* cr) { sp_button(cr, hex(0x8CCBFF), hex(0x3F86E0)); }});
    catalogue.add(SpriteDef{"load_panel", kScreenWidth, kScreenHeight, load_panel});
    catalogue.add(SpriteDef{"net_alert_panel", 1080, 640, alert_panel});
    catalogue.add(SoundDef{"kirarin", [] { return chime({1568, 2093, 2637}, 0.06, 0.5); }});
    catalogue.add(SoundDef{"pinporon", [] { return chime({1319, 1047, 1568}, 0.18, 0.7); }});
    catalogue.add(SoundDef{"poon", poon});
    register_shell_texts(catalogue);
}

}  // namespace assetgen
