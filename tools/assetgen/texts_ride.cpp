// Words of the driving controls, in both languages.
#include "catalogue.h"
#include "draw_kit.h"
#include "text_boxes.h"

namespace assetgen {

namespace {

constexpr TextStyle kControlWords{palette::white, hex(0xFFF4D6), hex(0x3A2A4A)};

struct RideText {
    const char* key;
    const char* ja;
    const char* en;
    double size_px;
    TextBox box;
};

// Short words a four-year-old knows; they sit under buttons about one unit wide.
constexpr RideText kRideTexts[] = {
    {"mascon_btn", "うんてん", "Drive", 34, boxes::kModeWords},
    {"mascon_brake", "とまる", "Stop", 40, boxes::kLeverWords},
    {"mascon_power", "すすむ", "Go", 40, boxes::kLeverWords},
    {"speed_up", "はやく", "Faster", 34, boxes::kNotchWords},
    {"speed_down", "ゆっくり", "Slower", 34, boxes::kNotchWords},
};

}  // namespace

void register_ride_texts(Catalogue& catalogue) {
    for (const RideText& text : kRideTexts) {
        catalogue.add(TextDef{text.key, text.ja, text.en, text.size_px, kControlWords, text.box});
    }
}

}  // namespace assetgen
