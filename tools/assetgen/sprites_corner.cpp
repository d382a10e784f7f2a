// The grown-ups' corner: rating stars and buttons, the gear and how-to buttons, the menu and
// gate pieces, and every fixed text they show.
#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "text_boxes.h"

namespace assetgen {

namespace {

// Titles and how-to lines take kPanelWords, labels in the pill boxes take kButtonWords, and
// kNoteWords is kept for consent_note and banner_words. The colours are filled in by position, so
// their order matters.
constexpr TextStyle kPanelWords{hex(0xFF6F91), hex(0xE2476E), palette::white};
constexpr TextStyle kButtonWords{palette::white, hex(0xFFF4D6), hex(0x6B2E12)};
constexpr TextStyle kNoteWords{hex(0x4A4A68), hex(0x2E2E48), palette::white};

// Everything is worked out from side, so the button scales as a whole. With side 110 the centre is
// 55 and the radius 49, so the face spans 6 to 104, and the shadow, 5 lower, ends at 109, inside
// the 114-high sprites.
void round_button(cairo_t* cr, double side, Rgb top, Rgb bottom) {
    const double c = side / 2;
    circle(cr, c, c + 5, c - 6);
    fill_plain(cr, hex(0x200A20), 0.3);
    circle(cr, c, c, c - 6);
    // The gradient runs from 6 to side - 6 because those are the face's top and bottom rows;
    // change the radius and both must follow.
    fill_gradient_outlined(cr, 6, top, side - 6, bottom, 7);
    ellipse(cr, c - side * 0.16, c - side * 0.22, side * 0.16, side * 0.08);
    fill_plain(cr, palette::white, 0.6);
}

// Both states use the same path and outline width, so a rating star stays in place when one
// picture is swapped for the other. The gradient's 12 and 136 are the centre row 74 minus and plus
// the outer radius 62.
void big_star(cairo_t* cr, bool filled) {
    star_path(cr, 70, 74, 62, 28, 5);
    if (filled) {
        fill_gradient_outlined(cr, 12, hex(0xFFF07A), 136, hex(0xFFB81C), 7);
        ellipse(cr, 56, 50, 12, 7);
        fill_plain(cr, palette::white, 0.8);
    } else {
        fill_outlined(cr, hex(0xF4ECDD), 7, hex(0xC9B79A));
    }
}

void gear(cairo_t* cr, double c, double r) {
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * 3.14159265358979 / 4);
        rounded_rect(cr, -r * 0.22, -r * 1.15, r * 0.44, r * 0.5, r * 0.1);
        // Cairo keeps the path across a restore, so the tooth stays turned while the fill and
        // outline are done in unrotated coordinates.
        cairo_restore(cr);
        fill_outlined(cr, palette::white, 4);
    }
    circle(cr, c, c, r * 0.8);
    fill_outlined(cr, palette::white, 5);
    // The middle is not cut out: it is painted a blue close to that of the button beneath, so on a
    // button of another colour this would have to change too.
    circle(cr, c, c, r * 0.32);
    fill_outlined(cr, hex(0x5A8BD8), 5);
}

// The mark is drawn twice, wide and dark, then narrower and white on top. Widths 22 and 13 leave a
// dark edge of 4.5 on each side of the stroke, and radii 10 and 6 leave 4 around the dot.
void question_mark(cairo_t* cr, double c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        set_colour(cr, pass == 0 ? palette::ink : palette::white);
        cairo_set_line_width(cr, pass == 0 ? 22 : 13);
        cairo_new_path(cr);
        // Angles grow clockwise on screen, as y points down. The hook starts at the upper left
        // (3.5 radians), goes over the top and ends just right of straight below the arc's centre;
        // 6.28 is one full turn, added so that the end angle is larger than the start. The line
        // then runs on into the stem.
        cairo_arc(cr, c, c - 14, 20, 3.5, 6.28 + 1.3);
        cairo_line_to(cr, c, c + 16);
        cairo_stroke(cr);
        circle(cr, c, c + 36, pass == 0 ? 10 : 6);
        cairo_fill(cr);
    }
}

// The sign s mirrors the x offsets only. With c = 55 the right arrow has its tip at 75 and its
// back edge at 37; the left one has them at 35 and 73. The path must be empty on entry, since
// cairo_move_to does not clear an older one.
void arrow(cairo_t* cr, double c, bool right) {
    const double s = right ? 1 : -1;
    cairo_move_to(cr, c - 18 * s, c - 26);
    cairo_line_to(cr, c + 20 * s, c);
    cairo_line_to(cr, c - 18 * s, c + 26);
    cairo_close_path(cr);
    fill_outlined(cr, palette::white, 6);
}

// The corner radius of 50 is half the height, which makes the ends full half circles. The shadow
// reaches 410 by 120, so a 416 by 126 sprite holds it with 6 to spare.
void pill(cairo_t* cr, Rgb top, Rgb bottom) {
    rounded_rect(cr, 10, 20, 400, 100, 50);
    fill_plain(cr, hex(0x8A3A10), 0.35);
    rounded_rect(cr, 6, 6, 400, 100, 50);
    fill_gradient_outlined(cr, 6, top, 106, bottom, 7);
    gloss(cr, 40, 16, 260, 16, 0.45);
}

void tall_panel(cairo_t* cr) {
    rounded_rect(cr, 14, 26, 1060, 760, 56);
    fill_plain(cr, hex(0x3A2040), 0.25);
    rounded_rect(cr, 8, 8, 1060, 760, 56);
    fill_gradient_outlined(cr, 8, hex(0xFFFDF6), 768, hex(0xFFEFD8), 8);
    // This inner frame sits 22 inside the panel's edge on all four sides, so its numbers must move
    // with the panel's. It is only stroked, which leaves the gradient visible.
    rounded_rect(cr, 30, 30, 1016, 716, 40);
    set_colour(cr, hex(0x9CCBFF));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void banner_strip(cairo_t* cr) {
    rounded_rect(cr, 4, 4, 1272, 92, 24);
    fill_gradient_outlined(cr, 4, hex(0xFFF6C8), 96, hex(0xFFD96B), 5);
    for (int i = 0; i < 3; ++i) {
        // The stars fall at x = 60, 640 and 1220, evenly about the middle of the 1280-wide strip.
        star_path(cr, 60 + 580 * i, 50, 26, 11, 5);
        fill_outlined(cr, hex(0xFF9F1C), 3);
    }
}

// Rows are filled in by position, so the order of these fields must match the table below.
struct CornerText {
    const char* key;
    const char* ja;
    const char* en;
    double size_px;
    TextStyle style;
    TextBox box;
};

using namespace boxes;

// Menu labels are matched word for word, so each row's words appear once only.
constexpr CornerText kCornerTexts[] = {
    {"review_title", "このゲームは すき？", "Do you like this game?", 72, kPanelWords, kPopupTitle},
    {"review_sumi", "ひょうかした", "Already rated", 44, kButtonWords, kPill},
    {"review_rate", "ひょうかする", "Rate it", 48, kButtonWords, kPill},
    {"menu_title", "サポート", "Support", 72, kPanelWords, kMenuTitleLabel},
    {"menu_pp", "プライバシーポリシー", "Privacy Policy", 40, kButtonWords, kPillSmaller},
    {"menu_mirabo", "MIRABOウェブサイト", "MIRABO Website", 40, kButtonWords, kPillLabel},
    {"menu_inquiry", "お問い合わせ", "Inquiry", 44, kButtonWords, kPillLabel},
    {"menu_review", "レビュー", "Review", 44, kButtonWords, kPillLabel},
    {"menu_setting", "設定", "setting", 44, kButtonWords, kPill},
    {"menu_gdpr", "EU向けGDPR設定", "GDPR settings for EU", 36, kButtonWords, kPillLabel},
    {"howto_1", "ボタンを おすと けしきが でてくるよ", "Tap the buttons to add to the view", 52,
     kPanelWords, kPopupAbovePicture},
    {"howto_2", "のりものに さわると うごくよ", "Touch the vehicles and they move", 52, kPanelWords,
     kPopupAbovePicture},
    {"chuui", "あそぶときは おうちの人と いっしょにね", "Play together with a grown-up", 52,
     kPanelWords, kPopupMiddle},
    {"sell_title", "こうこくの ない ばんも あるよ", "There is a version without adverts", 40,
     kPanelWords, kPopupAbovePicture},
    {"sell_link", "ストアで みる", "See in the store", 44, kButtonWords, kPill},
    {"gate_title", "おうちの方へ", "For grown-ups", 64, kPanelWords, kPanelTitle},
    {"sound_on", "音: オン", "Sound: on", 44, kButtonWords, kPill},
    {"sound_off", "音: オフ", "Sound: off", 44, kButtonWords, kPill},
    {"sound_quiet", "音: 小さめ", "Sound: quiet", 44, kButtonWords, kPill},
    {"ads_pages", "広告について", "About the adverts", 40, kButtonWords, kPillSmaller},
    {"ads_privacy", "広告のプライバシー", "Advert privacy", 40, kButtonWords, kPillSmaller},
    {"consent_title", "広告の設定", "Advert settings", 64, kPanelWords, kPopupLine},
    {"consent_note", "あなたに合わせた広告を表示してもよいですか？",
     "May the game show adverts chosen for you?", 40, kNoteWords, kPopupLine},
    {"consent_yes", "同意する", "Agree", 48, kButtonWords, kPill},
    {"consent_no", "同意しない", "Do not agree", 44, kButtonWords, kPill},
    {"testmode", "テストモード", "Test mode", 40, kButtonWords, kPill},
    {"banner_words", "ぽっぽ号で あそんでくれて ありがとう！",
     "Thank you for riding Poppo Express!", 44, kNoteWords, kBannerWords},
};

}  // namespace

void register_corner_assets(Catalogue& catalogue) {
    // A drawing callback receives only the cairo context, so lambdas fix the extra arguments here
    // and for the buttons and pills; tall_panel and banner_strip need none and are passed
    // directly.
    catalogue.add(
        SpriteDef{"review_star_empty", 140, 144, [](cairo_t* cr) { big_star(cr, false); }});
    catalogue.add(
        SpriteDef{"review_star_filled", 140, 144, [](cairo_t* cr) { big_star(cr, true); }});
    catalogue.add(SpriteDef{"review_star_btn", 110, 114, [](cairo_t* cr) {
                                round_button(cr, 110, hex(0xFFE27A), hex(0xFFA41C));
                                star_path(cr, 55, 57, 34, 15, 5);
                                fill_outlined(cr, palette::white, 5);
                            }});
    catalogue.add(SpriteDef{"gear_btn", 110, 114, [](cairo_t* cr) {
                                round_button(cr, 110, hex(0x9CC8FF), hex(0x4F86E0));
                                gear(cr, 55, 30);
                            }});
    catalogue.add(SpriteDef{"howto_btn", 110, 114, [](cairo_t* cr) {
                                round_button(cr, 110, hex(0x9BE59B), hex(0x38B04E));
                                question_mark(cr, 55);
                            }});
    catalogue.add(SpriteDef{"chuui_btn", 110, 114, [](cairo_t* cr) {
                                round_button(cr, 110, hex(0xFFB36B), hex(0xF0741C));
                                // The bar ends at row 68 and the dot starts at 75, which leaves a
                                // gap of 7 before the outlines are added.
                                rounded_rect(cr, 47, 22, 16, 46, 8);
                                fill_outlined(cr, palette::white, 4);
                                circle(cr, 55, 84, 9);
                                fill_outlined(cr, palette::white, 4);
                            }});
    catalogue.add(SpriteDef{"web_btn", 110, 114, [](cairo_t* cr) {
                                round_button(cr, 110, hex(0xC9A6FF), hex(0x8456E0));
                                circle(cr, 55, 55, 28);
                                fill_outlined(cr, hex(0x7FD3FF), 5);
                                // This ellipse shares the globe's centre and its height of 28, so
                                // it touches the circle at top and bottom and reads as a meridian.
                                ellipse(cr, 55, 55, 12, 28);
                                set_colour(cr, palette::ink);
                                cairo_set_line_width(cr, 4);
                                cairo_stroke(cr);
                            }});
    catalogue.add(SpriteDef{"arrow_next", 110, 114, [](cairo_t* cr) {
                                round_button(cr, 110, hex(0x9BE59B), hex(0x38B04E));
                                arrow(cr, 55, true);
                            }});
    catalogue.add(SpriteDef{"arrow_back", 110, 114, [](cairo_t* cr) {
                                round_button(cr, 110, hex(0x9CC8FF), hex(0x4F86E0));
                                arrow(cr, 55, false);
                            }});
    catalogue.add(SpriteDef{"pill_orange", 416, 126,
                            [](cairo_t* cr) { pill(cr, hex(0xFFC23D), hex(0xFF8A1F)); }});
    catalogue.add(SpriteDef{"pill_green", 416, 126,
                            [](cairo_t* cr) { pill(cr, hex(0x8FE08F), hex(0x34A94A)); }});
    catalogue.add(SpriteDef{"pill_blue", 416, 126,
                            [](cairo_t* cr) { pill(cr, hex(0x9CC8FF), hex(0x4F86E0)); }});
    catalogue.add(SpriteDef{"tall_panel", 1080, 796, tall_panel});
    catalogue.add(SpriteDef{"banner_strip", 1280, 100, banner_strip});
    // A new fixed text needs only a row in the table; nothing here depends on a particular key.
    for (const CornerText& text : kCornerTexts) {
        catalogue.add(TextDef{text.key, text.ja, text.en, text.size_px, text.style, text.box});
    }
}

}  // namespace assetgen
