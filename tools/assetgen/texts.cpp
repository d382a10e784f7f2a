// Fixed texts of both languages and the number strip.
#include "catalogue.h"
#include "draw_kit.h"
#include "text_boxes.h"

namespace assetgen {

namespace {

constexpr TextStyle kTitle{hex(0xFFE45C), hex(0xFF9F1C), hex(0x5A2A1A)};
constexpr TextStyle kButton{palette::white, hex(0xFFF4D6), hex(0x6B2E12)};
constexpr TextStyle kNumber{palette::white, hex(0xFFF1B8), palette::ink};

struct TextRow {
    const char* key;
    const char* ja;
    const char* en;
    double size_px;
    TextStyle style;
    TextBox box;
};

// Later screens add their rows here or register their own table the same way.
constexpr TextRow kTexts[] = {
    {"title", "ぽっぽ号", "Poppo Express", 132, kTitle, boxes::kTitle},
    {"start", "スタート", "Start", 72, kButton, boxes::kStartButton},
};

struct StripGlyph {
    const char* glyph;
    const char* sprite;
};

constexpr StripGlyph kDigits[] = {
    {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"},   {"4", "4"},     {"5", "5"}, {"6", "6"},
    {"7", "7"}, {"8", "8"}, {"9", "9"}, {".", "dot"}, {"-", "minus"}, {"E", "E"}, {"+", "plus"},
};

}  // namespace

void register_texts(Catalogue& catalogue) {
    for (const TextRow& row : kTexts) {
        catalogue.add(TextDef{row.key, row.ja, row.en, row.size_px, row.style, row.box});
    }
    catalogue.set_digit_strip("digit_", 64, kNumber);
    for (const StripGlyph& digit : kDigits) {
        catalogue.add_glyph(GlyphDef{digit.sprite, digit.glyph});
    }
}

}  // namespace assetgen
