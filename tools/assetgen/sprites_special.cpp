// What hearts buy: the four item buttons, the price in hearts, the SP countdown's plate, the
// advert button of the top-ups, the house advert cards, the seven freight trains and the special
// crossing of every set; the growing sound of the big train; the popups' words.
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "synth_kit.h"
#include "text_boxes.h"

namespace assetgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The item pictures are drawn with plain numbers meant for a canvas of 180. Changing this alone
// resizes the canvas and leaves the drawings as they are.
constexpr int kItem = 180;

// A round sticker button: shadow, gradient disc, gloss, and an icon on top.
void item_face(cairo_t* cr, Rgb top, Rgb bottom) {
    soft_shadow(cr, 90, 98, 80, 78, 0.35);
    circle(cr, 90, 88, 80);
    fill_gradient_outlined(cr, 8, top, 168, bottom, 8);
    gloss(cr, 40, 22, 100, 22, 0.45);
}

// An engine facing left, its chimney at the left and its cab at the right. (x, y) is the corner of
// the boiler, not of the whole picture: the cab rises 22 * s above it, the wheels reach 47 * s
// below and the right edge is at 66 * s. Outlines scale with s too, so a small engine keeps its
// look.
void little_loco(cairo_t* cr, double x, double y, double s, Rgb body) {
    rounded_rect(cr, x, y, 60 * s, 34 * s, 8 * s);
    fill_outlined(cr, body, 4 * s);
    rounded_rect(cr, x + 40 * s, y - 22 * s, 26 * s, 26 * s, 5 * s);
    fill_outlined(cr, body, 4 * s);
    rounded_rect(cr, x + 8 * s, y - 18 * s, 12 * s, 20 * s, 3 * s);
    fill_outlined(cr, palette::charcoal, 3 * s);
    for (double wx : {x + 12 * s, x + 32 * s, x + 54 * s}) {
        circle(cr, wx, y + 38 * s, 9 * s);
        fill_outlined(cr, palette::charcoal, 3 * s);
    }
}

void icon_big_train(cairo_t* cr) {
    item_face(cr, hex(0xFF9A8A), hex(0xE8443A));
    little_loco(cr, 42, 92, 1.2, palette::yellow);
    // Arrows that say "bigger".
    for (double x : {36.0, 144.0}) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x - 12, 58);
        cairo_line_to(cr, x + 12, 58);
        cairo_close_path(cr);
        fill_outlined(cr, palette::white, 3);
    }
}

void freight_wagon_icon(cairo_t* cr, double x, double y, Rgb body) {
    rounded_rect(cr, x, y, 46, 30, 5);
    fill_outlined(cr, body, 4);
    for (double wx : {x + 10, x + 36}) {
        circle(cr, wx, y + 34, 7);
        fill_outlined(cr, palette::charcoal, 3);
    }
}

void icon_freight(cairo_t* cr) {
    item_face(cr, hex(0x9AD8FF), hex(0x3F86E0));
    // At a scale of 0.8 the engine ends at 22 + 66 * 0.8 = 74.8, just short of the first wagon at
    // 80. The wagons have a fixed width of 46, so a larger engine would run into them.
    little_loco(cr, 22, 96, 0.8, palette::red);
    freight_wagon_icon(cr, 80, 88, palette::orange);
    freight_wagon_icon(cr, 128, 88, palette::green);
}

void icon_special_crossing(cairo_t* cr) {
    item_face(cr, hex(0xFFE680), hex(0xF2A922));
    rounded_rect(cr, 84, 52, 12, 96, 4);
    fill_outlined(cr, palette::white, 4);
    // dy is no distance, just a flag for which way the board leans. The save and restore keep the
    // two turns apart; without them the second board would start from the first one's moved and
    // turned axes.
    for (double dy : {0.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 90, 64);
        cairo_rotate(cr, dy == 0 ? 0.6 : -0.6);
        rounded_rect(cr, -46, -7, 92, 14, 6);
        fill_outlined(cr, palette::red, 4);
        cairo_restore(cr);
    }
    circle(cr, 64, 112, 12);
    fill_outlined(cr, palette::red, 4);
    circle(cr, 116, 112, 12);
    fill_outlined(cr, palette::red, 4);
    star_path(cr, 90, 36, 20, 9, 5);
    fill_outlined(cr, palette::white, 3, hex(0xC77800));
}

void icon_additive(cairo_t* cr) {
    item_face(cr, hex(0xC8A8FF), hex(0x7A4FE0));
    // A little bottle of magic fuel with sparkles.
    rounded_rect(cr, 76, 40, 28, 22, 6);
    fill_outlined(cr, palette::brown, 4);
    // Drawn after the neck, whose lower end at 62 is hidden behind the top of the bottle at 58.
    // The star at y 100 sits at the middle of the body, which runs from 58 to 142.
    rounded_rect(cr, 56, 58, 68, 84, 20);
    fill_gradient_outlined(cr, 58, hex(0x9FF5B0), 142, hex(0x2FAE4A), 5);
    star_path(cr, 90, 100, 22, 10, 5);
    fill_outlined(cr, palette::yellow, 3, hex(0xC77800));
    for (const Point p : {Point{40, 60}, Point{140, 54}, Point{146, 120}}) {
        star_path(cr, p.x, p.y, 11, 4, 4);
        fill_plain(cr, palette::white, 0.95);
    }
}

void price_hearts(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        // Centres run 22, 59, 96, 133, 170, which fits the 190 wide canvas. The number of hearts
        // is the price itself and agrees with the words of sp_title, so a new price changes both.
        const double cx = 22 + 37 * i;
        heart_path(cr, cx, 24, 32);
        fill_gradient_outlined(cr, 8, hex(0xFF6B81), 40, hex(0xE8283F), 3);
    }
}

void timer_plate(cairo_t* cr) {
    rounded_rect(cr, 8, 8, 164, 94, 40);
    fill_gradient_outlined(cr, 8, hex(0xFFFDF6), 102, hex(0xFFE3A8), 7);
    circle(cr, 48, 55, 30);
    fill_outlined(cr, hex(0x8CCBFF), 5);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, palette::ink);
    // Both hands start at the dial's centre and share one stroke. The clock fills the left end;
    // right of x = 78 the plate stays bare.
    cairo_move_to(cr, 48, 55);
    cairo_line_to(cr, 48, 35);
    cairo_move_to(cr, 48, 55);
    cairo_line_to(cr, 62, 62);
    cairo_stroke(cr);
}

void video_button(cairo_t* cr) {
    rounded_rect(cr, 14, 22, 300, 112, 50);
    fill_plain(cr, hex(0x1E5A20), 0.3);
    rounded_rect(cr, 8, 8, 300, 112, 50);
    fill_gradient_outlined(cr, 8, hex(0x8EF08E), 120, hex(0x2FAE4A), 8);
    gloss(cr, 50, 20, 200, 18, 0.4);
    // A little screen with a play sign.
    rounded_rect(cr, 40, 28, 104, 72, 14);
    fill_outlined(cr, palette::white, 6);
    cairo_move_to(cr, 80, 44);
    cairo_line_to(cr, 80, 84);
    cairo_line_to(cr, 112, 64);
    cairo_close_path(cr);
    fill_outlined(cr, palette::red, 4);
    // "+5" as hearts.
    heart_path(cr, 196, 64, 54);
    fill_gradient_outlined(cr, 36, hex(0xFF6B81), 92, hex(0xE8283F), 5);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, palette::white);
    cairo_move_to(cr, 244, 64);
    cairo_line_to(cr, 276, 64);
    cairo_move_to(cr, 260, 48);
    cairo_line_to(cr, 260, 80);
    cairo_stroke(cr);
}

// A house advert: a sunny, bright card of our own pictures that names nothing.
void house_card(cairo_t* cr, bool rewarded) {
    // These must equal the canvas size that both house adverts are registered with. The flag
    // changes nothing but the sky's two colours.
    constexpr double w = 2400;
    constexpr double h = 1040;
    cairo_rectangle(cr, 0, 0, w, h);
    fill_vgradient(cr, 0, rewarded ? hex(0xFFD6F0) : hex(0x8FD8FF), h,
                   rewarded ? hex(0xFFF5C8) : hex(0xE4F7FF));
    // A rainbow over rolling hills.
    const Rgb bands[] = {palette::red,   palette::orange,   palette::yellow,
                         palette::green, palette::sky_blue, palette::purple};
    // The radii step from 700 down to 500 by 40, the same as the line width, so the half-clear
    // bands touch without gaps or darker overlaps. Going from pi to 2 pi gives the upper half, as
    // y grows downwards. The new path matters: cairo_arc would otherwise draw a line from any
    // point left over.
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, 900, 700 - 40 * i, std::numbers::pi, 2 * std::numbers::pi);
        cairo_set_line_width(cr, 40);
        set_colour(cr, bands[i], 0.85);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 4; ++i) {
        cloud_path(cr, 300 + 600 * i, 200 + 80 * (i % 2), 260);
        fill_plain(cr, palette::white, 0.92);
    }
    ellipse(cr, 600, 1080, 900, 260);
    fill_outlined(cr, hex(0x8EDB6A), 10, hex(0x4C9A3A));
    ellipse(cr, 1900, 1100, 900, 280);
    fill_outlined(cr, hex(0x6CC24A), 10, hex(0x3E8A2E));
    // A smiling sun.
    circle(cr, 2120, 170, 110);
    fill_outlined(cr, palette::yellow, 10, hex(0xE0A030));
    friendly_face(cr, 2120, 180, 120);
    // Hearts and stars all round.
    for (int i = 0; i < 9; ++i) {
        const double x = 180 + 260 * i;
        // The row waves 90 above and below 470, with a full wave about every 4.8 pictures. Nothing
        // here is random, so each run draws the same card. Even places get hearts and odd ones
        // stars: five and four.
        const double y = 470 + 90 * std::sin(i * 1.3);
        if (i % 2 == 0) {
            heart_path(cr, x, y, 90);
            fill_outlined(cr, hex(0xFF6F91), 7);
        } else {
            star_path(cr, x, y, 60, 26, 5);
            fill_outlined(cr, hex(0xFFE066), 7, hex(0xE0A030));
        }
    }
    // A plate for the countdown.
    circle(cr, w / 2, 780, 120);
    fill_gradient_outlined(cr, 660, palette::white, 900, hex(0xFFF0D2), 10);
}

void close_button(cairo_t* cr) {
    soft_shadow(cr, 65, 72, 58, 56, 0.35);
    circle(cr, 65, 63, 56);
    fill_gradient_outlined(cr, 7, hex(0xFF7A7A), 119, hex(0xE23B3B), 8);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, palette::white);
    // Both strokes reach 22 each way from (65, 63), the disc's centre, so the cross moves with the
    // disc only if these four points are changed as well.
    cairo_move_to(cr, 43, 41);
    cairo_line_to(cr, 87, 85);
    cairo_move_to(cr, 87, 41);
    cairo_line_to(cr, 43, 85);
    cairo_stroke(cr);
}

// The freight trains: one locomotive and five wagons of a kind, each train in its own colours.
struct FreightLook {
    Rgb loco;
    Rgb stripe;
    int wagons;  // 0 boxcars, 1 tanks, 2 containers, 3 logs, 4 coal, 5 cars, 6 toys
};

// The row number becomes the number in the sprite's key, so changing the order puts other pictures
// under the same keys. A new row also needs a higher loop bound in register_special_assets, and a
// new kind needs its own case in wagon().
constexpr FreightLook kFreight[] = {
    {hex(0xE8443A), hex(0xFFFFFF), 0}, {hex(0x2E6FD8), hex(0xFFD84D), 1},
    {hex(0x2F9E4F), hex(0xFFFFFF), 2}, {hex(0xFF9F40), hex(0x6B3A1E), 3},
    {hex(0x4A4A68), hex(0xFF6F91), 4}, {hex(0x9A6BE0), hex(0xFFFFFF), 5},
    {hex(0xFFC830), hex(0xE8443A), 6},
};

// y is the height of the axles, which sit 34 in from both ends. Callers pass 184, so wheels of
// radius 20 reach down to 204 on the 210 high canvas.
void wheels(cairo_t* cr, double x, double w, double y) {
    for (double wx : {x + 34, x + w - 34}) {
        circle(cr, wx, y, 20);
        fill_outlined(cr, palette::charcoal, 5);
        circle(cr, wx, y, 7);
        fill_plain(cr, palette::grey);
    }
}

void wagon(cairo_t* cr, double x, int kind, int index) {
    constexpr double w = 236;
    constexpr double top = 70;
    constexpr double base = 176;
    const Rgb colours[] = {palette::orange, palette::sky_blue, palette::pink, palette::green,
                           palette::yellow};
    // Just the containers and the cars use this colour; the other kinds have fixed ones. Adding
    // the kind makes trains start at different colours. For containers, wagon 0 is pink (2), wagon
    // 3 wraps round to orange (0), and wagon 5 is pink again.
    const Rgb colour = colours[(index + kind) % 5];
    rounded_rect(cr, x, base - 16, w, 16, 6);
    fill_outlined(cr, palette::charcoal, 5);
    switch (kind) {
        case 0:
            rounded_rect(cr, x + 6, top, w - 12, base - 16 - top, 10);
            fill_outlined(cr, hex(0xB5533C), 6);
            rounded_rect(cr, x + w / 2 - 30, top + 14, 60, base - 44 - top, 6);
            fill_outlined(cr, hex(0x8E3B28), 4);
            break;
        case 1:
            rounded_rect(cr, x + 8, top + 10, w - 16, base - 26 - top, 44);
            fill_gradient_outlined(cr, top + 10, palette::white, base - 16, palette::grey, 6);
            break;
        case 2:
            rounded_rect(cr, x + 6, top, w - 12, base - 16 - top, 6);
            fill_outlined(cr, colour, 6);
            // Seven ribs, at 30, 60 and so on to 210 from the wagon's left edge. They are gathered
            // into one path and stroked together after the loop.
            for (double sx = x + 30; sx < x + w - 20; sx += 30) {
                cairo_move_to(cr, sx, top + 12);
                cairo_line_to(cr, sx, base - 28);
            }
            set_colour(cr, darker(colour, 0.25));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        case 3:
            for (int log = 0; log < 3; ++log) {
                rounded_rect(cr, x + 8, base - 50 - 30 * log, w - 16, 30, 15);
                fill_outlined(cr, palette::brown, 5);
            }
            break;
        case 4:
            cairo_move_to(cr, x + 6, top + 20);
            cairo_line_to(cr, x + w - 6, top + 20);
            cairo_line_to(cr, x + w - 30, base - 16);
            cairo_line_to(cr, x + 30, base - 16);
            cairo_close_path(cr);
            fill_outlined(cr, hex(0x5A5A70), 6);
            // The lumps are 34 apart but 36 across, so they merge into one heap. They come after
            // the hopper so that they cover its rim at y 90.
            for (int lump = 0; lump < 6; ++lump) {
                circle(cr, x + 34 + 34 * lump, top + 18, 18);
                fill_plain(cr, palette::ink);
            }
            break;
        case 5:
            rounded_rect(cr, x + 40, top + 36, w - 80, 44, 18);
            fill_outlined(cr, colour, 5);
            rounded_rect(cr, x + 70, top + 14, w - 140, 30, 12);
            fill_outlined(cr, lighter(colour, 0.4), 5);
            break;
        // Kind 6 lands here, and so would any number without a case of its own.
        default:
            rounded_rect(cr, x + 10, top + 30, 90, base - 46 - top, 8);
            fill_outlined(cr, palette::red, 5);
            circle(cr, x + 160, top + 56, 42);
            fill_outlined(cr, palette::yellow, 5);
            friendly_face(cr, x + 160, top + 60, 50);
            break;
    }
    // Last, so that the wheels, whose tops are at 164, lie over the floor beam that runs from 160
    // to 176.
    wheels(cr, x, w, base + 8);
}

// base must stay the same as in wagon(), or the engine and its wagons would stand on different
// levels. Six wagons follow, 244 apart and 236 wide, which leaves gaps of 8. The last runs from
// 1556 to 1792, inside the 1820 wide canvas; a longer train needs a wider one.
void freight_train(cairo_t* cr, const FreightLook& look) {
    // The locomotive at the left: the train runs to the left.
    constexpr double base = 176;
    rounded_rect(cr, 20, 60, 300, base - 76, 30);
    fill_gradient_outlined(cr, 60, lighter(look.loco, 0.2), base - 16, look.loco, 7);
    rounded_rect(cr, 20, 116, 300, 16, 6);
    fill_plain(cr, look.stripe, 0.95);
    rounded_rect(cr, 44, 74, 70, 40, 10);
    fill_outlined(cr, hex(0xCFEFFF), 5);
    friendly_face(cr, 190, 96, 70);
    rounded_rect(cr, 20, base - 16, 300, 16, 6);
    fill_outlined(cr, palette::charcoal, 5);
    wheels(cr, 20, 300, base + 8);
    for (int i = 0; i < 6; ++i) {
        wagon(cr, 336 + 244 * i, look.wagons, i);
    }
}

// What differs between the sets: accent paints the crossed boards and topper the star. The rainbow
// post and the foot are the same for all.
struct CrossingLook {
    Rgb accent;
    Rgb topper;
};

// Town, blossom, seaside, snow and the rest: one accent per set.
constexpr CrossingLook kCrossings[] = {
    {hex(0xE8443A), hex(0xFFD84D)}, {hex(0xFF8FB8), hex(0xFFFFFF)}, {hex(0x2E9BD8), hex(0xFFE066)},
    {hex(0x8CCBFF), hex(0xFFFFFF)}, {hex(0x2F9E4F), hex(0xFFD84D)}, {hex(0xFF9F40), hex(0xFFF4A0)},
    {hex(0x9A6BE0), hex(0xFFE066)}, {hex(0x4A4A68), hex(0xFFD84D)},
};

void special_crossing(cairo_t* cr, const CrossingLook& look) {
    // A striped post in rainbow bands, a star on top and the cross sign.
    const Rgb bands[] = {palette::red,   palette::orange,   palette::yellow,
                         palette::green, palette::sky_blue, palette::purple};
    for (int i = 0; i < 6; ++i) {
        // Bands are 26 high but 24 apart, so each covers the end of the one above and no gap
        // shows. The last ends at 92 + 120 + 26 = 238, just where the outline drawn next ends (92
        // + 146).
        rounded_rect(cr, 60, 92 + 24 * i, 20, 26, 4);
        fill_plain(cr, bands[i]);
    }
    rounded_rect(cr, 60, 92, 20, 146, 6);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (double turn : {0.6, -0.6}) {
        cairo_save(cr);
        cairo_translate(cr, 70, 70);
        cairo_rotate(cr, turn);
        // Drawn around (0, 0) so that the board turns about its own middle. The white patch shares
        // the turn, and the second board then covers the first where they cross.
        rounded_rect(cr, -62, -10, 124, 20, 8);
        fill_outlined(cr, look.accent, 5);
        rounded_rect(cr, -20, -10, 40, 20, 4);
        fill_plain(cr, palette::white);
        cairo_restore(cr);
    }
    star_path(cr, 70, 28, 24, 10, 5);
    fill_outlined(cr, look.topper, 4, hex(0xC77800));
    rounded_rect(cr, 36, 226, 68, 14, 6);
    fill_outlined(cr, palette::charcoal, 4);
}

Samples boin() {
    // A springy "boing": a falling then rising tone with a wobble.
    Samples out(sample_count(0.5));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        // The base pitch climbs from 180 to 290 Hz over the half second. On top of it a wobble of
        // 60 Hz, 14 times a second, dies away to about 8 Hz by the end. The phase is summed
        // because the pitch keeps changing, and the overtone uses twice that phase, so it stays
        // exactly an octave above.
        const double f = 180 + 220 * t + 60 * std::sin(kTwoPi * 14 * t) * std::exp(-4 * t);
        phase += kTwoPi * f / kSampleRate;
        out[i] = static_cast<float>(attack_decay(t, 0.004, 0.22) *
                                    (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    }
    return out;
}

constexpr TextStyle kPopupWords{hex(0xFF6F91), hex(0xE2476E), palette::white};
constexpr TextStyle kCardWords{hex(0xFFFFFF), hex(0xFFF0D2), hex(0x3A2A60)};

}  // namespace

// Sizes here and numbers inside the drawing functions belong together: the functions are not told
// their canvas, so a change to one side needs the other checked.
void register_special_assets(Catalogue& catalogue) {
    catalogue.add(SpriteDef{"sp_item_big", kItem, kItem, icon_big_train});
    catalogue.add(SpriteDef{"sp_item_freight", kItem, kItem, icon_freight});
    catalogue.add(SpriteDef{"sp_item_fumikiri", kItem, kItem, icon_special_crossing});
    catalogue.add(SpriteDef{"sp_item_tenkazai", kItem, kItem, icon_additive});
    catalogue.add(SpriteDef{"sp_price", 190, 48, price_hearts});
    catalogue.add(SpriteDef{"sp_timer_plate", 180, 110, timer_plate});
    catalogue.add(SpriteDef{"sp_ad_video_btn", 320, 136, video_button});
    catalogue.add(
        SpriteDef{"house_ad_card", 2400, 1040, [](cairo_t* cr) { house_card(cr, false); }});
    catalogue.add(
        SpriteDef{"house_ad_rewarded", 2400, 1040, [](cairo_t* cr) { house_card(cr, true); }});
    catalogue.add(SpriteDef{"house_ad_close", 130, 132, close_button});
    for (int i = 0; i < 7; ++i) {
        // The lambda takes its own copy of the look. A reference to this local would be dead if
        // the picture were drawn after this pass of the loop.
        const FreightLook look = kFreight[i];
        catalogue.add(SpriteDef{"freight_" + std::to_string(i), 1820, 210,
                                [look](cairo_t* cr) { freight_train(cr, look); }});
    }
    for (int set = 0; set < 8; ++set) {
        const CrossingLook look = kCrossings[set];
        SpriteDef post("sp_fumikiri_" + std::to_string(set), 140, 244,
                       [look](cairo_t* cr) { special_crossing(cr, look); });
        // The pivot has to be set before the post is moved into the catalogue, which is why this
        // sprite gets a name while the others are built in place. It lies halfway across, in line
        // with the post's middle at x 70 of 140.
        post.pivot = {0.5, 0.0};
        catalogue.add(std::move(post));
    }
    catalogue.add(SoundDef{"boin", boin});
    catalogue.add(TextDef{"sp_title", "ハート５こで とくべつ！", "Specials: 5 hearts each", 60,
                          kPopupWords, boxes::kPopupTitle});
    // The five is written out in both languages here and again in house_reward, so a different
    // gift of hearts means changing all of these words.
    catalogue.add(TextDef{"get_hearts", "ハートを ５こ もらったよ！", "You got 5 hearts!", 84,
                          kPopupWords, boxes::kPopupMiddle});
    catalogue.add(TextDef{"house_break", "ちょっと ひとやすみ", "A little break", 96, kCardWords,
                          boxes::kScreenWords});
    catalogue.add(TextDef{"house_reward", "さいごまで みると ハート ＋５",
                          "Watch to the end for 5 hearts", 84, kCardWords, boxes::kScreenWords});
}

}  // namespace assetgen
