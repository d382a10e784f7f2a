// What stands between a child and the world outside: the parental gate's keypad, its sleeping
// padlock and its questions; and the parents' page, its card, its choice buttons and its words.
#include <cmath>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "text_boxes.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr TextStyle kQuestionWords{hex(0x4A4A68), hex(0x2E2E48), palette::white};
constexpr TextStyle kTitleWords{hex(0xFF6F91), hex(0xE2476E), palette::white};
constexpr TextStyle kNameWords{hex(0x3E5FA8), hex(0x2C4580), palette::white};
constexpr TextStyle kNoteWords{hex(0x5A5A72), hex(0x44445A), palette::white};
constexpr TextStyle kButtonWords{palette::white, hex(0xFFF4D6), hex(0x6B2E12)};
constexpr TextStyle kChipWords{hex(0x34384A), hex(0x24283A), palette::white};

struct PageText {
    const char* key;
    const char* ja;
    const char* en;
    double size_px;
    TextStyle style;
    TextBox box;
};

// The room each text has on the parents' page (12.6 x 9.4), as content/ lays it out: the title
// left of the sound button, a setting's name left of its buttons, its note on one line across
// the card between two rows, the three-line privacy note over the links.
constexpr TextBox kPageTitle{5.4, 0.9};
constexpr TextBox kSettingName{5.3, 0.6};
constexpr TextBox kSettingNote{11.2, 0.38};
constexpr TextBox kPrivacyNote{11.2, 1.2};
// Words on a choice chip (1.8 x 0.72 and 1.06 x 0.72).
constexpr TextBox kChip{1.65, 0.6};
constexpr TextBox kSmallChip{0.94, 0.6};

// The parents' page says what each setting does, in plain words.
constexpr PageText kPageTexts[] = {
    {"parents_title", "保護者の設定", "Parents' settings", 60, kTitleWords, kPageTitle},
    {"parents_sound_name", "音", "Sound", 40, kNameWords, kSettingName},
    {"parents_sound_note", "ゲームの音と汽笛を鳴らすかどうか。",
     "Whether the game plays its sounds and whistles.", 24, kNoteWords, kSettingNote},
    {"parents_ask_name", "外に出る前に確認", "Ask a grown-up first", 40, kNameWords, kSettingName},
    {"parents_ask_note", "オンのとき、ストアやウェブのページを開く前に大人向けのかけ算が出ます。",
     "When on, a sum for grown-ups comes before any store or web page opens.", 24, kNoteWords,
     kSettingNote},
    {"parents_lang_name", "言語", "Language", 40, kNameWords, kSettingName},
    {"parents_lang_note", "文字と絵の言葉です。選ぶとすぐに変わります。",
     "The language of the words and pictures. It changes at once.", 24, kNoteWords, kSettingNote},
    {"parents_time_name", "1日に遊べる時間", "Play time a day", 40, kNameWords, kSettingName},
    {"parents_time_note",
     "時間になると汽車は次の駅で止まり、車庫で眠ります。次の日にまた遊べます。",
     "When it is up, the train stops at the next station and sleeps in its shed till morning.", 24,
     kNoteWords, kSettingNote},
    {"parents_more_time", "今日だけ あと15分", "15 more minutes today", 40, kButtonWords,
     boxes::kPillSmaller},
    {"parents_privacy_note",
     "設定と遊んだ記録は、この端末の中だけに保存され、どこにも送られません。<br>"
     "保存場所：パソコンではユーザーのデータフォルダ（Linux: ~/.local/share/poppo/poppo）、<br>"
     "ブラウザではこのサイトのデータ保存領域です。",
     "The settings and play records are kept on this device only and are sent nowhere.<br>"
     "On a computer they are in your user data folder (Linux: ~/.local/share/poppo/poppo),<br>"
     "in a browser in this site's storage.",
     24, kNoteWords, kPrivacyNote},
    {"ask_on", "オン", "On", 44, kButtonWords, boxes::kPill},
    {"ask_off", "オフ", "Off", 44, kButtonWords, boxes::kPill},
    {"parents_lang_device", "端末の言語", "Device's", 30, kChipWords, kChip},
    {"parents_lang_ja", "日本語", "日本語", 30, kChipWords, kChip},
    {"parents_lang_en", "English", "English", 30, kChipWords, kChip},
    {"parents_time_off", "なし", "Off", 30, kChipWords, kSmallChip},
    {"parents_time_15", "15分", "15 min", 28, kChipWords, kSmallChip},
    {"parents_time_30", "30分", "30 min", 28, kChipWords, kSmallChip},
    {"parents_time_45", "45分", "45 min", 28, kChipWords, kSmallChip},
    {"parents_time_60", "60分", "60 min", 28, kChipWords, kSmallChip},
};

// The parents' page's card: wider and taller than the menus', still inside a 4:3 screen.
void page_card(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 14, 26, w - 20, h - 32, 56);
    fill_plain(cr, hex(0x3A2040), 0.25);
    rounded_rect(cr, 8, 8, w - 20, h - 32, 56);
    fill_gradient_outlined(cr, 8, hex(0xFFFDF6), h - 24, hex(0xFFEFD8), 8);
    rounded_rect(cr, 30, 30, w - 64, h - 76, 40);
    set_colour(cr, hex(0x9CCBFF));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// A choice button: lit green when chosen, pale with a blue rim when not.
void choice_chip(cairo_t* cr, double w, double h, bool chosen) {
    rounded_rect(cr, 5, 9, w - 8, h - 12, (h - 12) / 2);
    fill_plain(cr, hex(0x200A20), 0.25);
    rounded_rect(cr, 4, 4, w - 8, h - 12, (h - 12) / 2);
    if (chosen) {
        fill_gradient_outlined(cr, 4, hex(0xA6EBA0), h - 8, hex(0x3DB355), 5);
    } else {
        fill_outlined(cr, hex(0xF2F6FF), 5, hex(0x8FB4EA));
    }
}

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
    catalogue.add(
        SpriteDef{"parents_panel", 1260, 940, [](cairo_t* cr) { page_card(cr, 1260, 940); }});
    for (bool chosen : {true, false}) {
        const std::string look = chosen ? "_on" : "_off";
        catalogue.add(SpriteDef{"parents_chip" + look, 180, 72,
                                [chosen](cairo_t* cr) { choice_chip(cr, 180, 72, chosen); }});
        catalogue.add(SpriteDef{"parents_chipsmall" + look, 106, 72,
                                [chosen](cairo_t* cr) { choice_chip(cr, 106, 72, chosen); }});
    }
    for (const PageText& text : kPageTexts) {
        catalogue.add(TextDef{text.key, text.ja, text.en, text.size_px, text.style, text.box});
    }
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
                60, kQuestionWords, boxes::kQuestionLabel});
        }
    }
}

}  // namespace assetgen
