// What the grown-ups' corner says about the machine: saves that are not being kept and parts an
// offline start lacks, in plain words, and the small sign the title shows while saves are not
// kept.
#include "catalogue.h"
#include "draw_kit.h"
#include "text_boxes.h"

namespace assetgen {

namespace {

constexpr TextStyle kNoteWords{hex(0x4A4A68), hex(0x2E2E48), palette::white};
// One line across the parents' card, drawn at 0.75; the next line is 0.25 below.
constexpr TextBox kNoteLine{11.2, 0.25, 0.75};

struct NoteText {
    const char* key;
    const char* ja;
    const char* en;
};

constexpr NoteText kNotes[] = {
    {"parents_note_saves", "いまは この ブラウザに 記録が 保存されません",
     "Saves are not being kept in this browser just now"},
    {"parents_note_pictures", "オフラインのため 一部の 絵が ありません",
     "Offline: some pictures were never downloaded"},
    {"parents_note_sounds", "オフラインのため 一部の 音が ありません",
     "Offline: some sounds were never downloaded"},
    {"parents_note_pages", "オフラインのため 説明の ページが 開けません",
     "Offline: the help pages cannot open"},
};

// A save box with a slash across it: saves are not being kept. Quiet colours, so that it reads
// as a sign for a grown-up, not a button for a child.
void saves_sign(cairo_t* cr) {
    rounded_rect(cr, 10, 14, 76, 70, 12);
    fill_outlined(cr, hex(0xE8EEF6), 6, palette::charcoal);
    rounded_rect(cr, 26, 14, 44, 24, 4);
    fill_outlined(cr, palette::grey, 5, palette::charcoal);
    rounded_rect(cr, 24, 50, 48, 26, 5);
    fill_outlined(cr, palette::white, 5, palette::charcoal);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 16, 88);
    cairo_line_to(cr, 84, 10);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    set_colour(cr, palette::red);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

}  // namespace

void register_notes_assets(Catalogue& catalogue) {
    for (const NoteText& note : kNotes) {
        catalogue.add(TextDef{note.key, note.ja, note.en, 30, kNoteWords, kNoteLine});
    }
    catalogue.add(SpriteDef{"title_saves_sign", 96, 98, saves_sign});
}

}  // namespace assetgen
