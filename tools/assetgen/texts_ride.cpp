// Words of the driving controls, in both languages.
#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

constexpr TextStyle kControlWords{palette::white, hex(0xFFF4D6), hex(0x3A2A4A)};

struct RideText {
    const char* key;
    const char* ja;
    const char* en;
    double size_px;
};

// Short words a four-year-old knows; they sit under buttons about one unit wide.
constexpr RideText kRideTexts[] = {
    {"mascon_btn", "うんてん", "Drive", 34},  {"mascon_brake", "とまる", "Stop", 40},
    {"mascon_power", "すすむ", "Go", 40},     {"speed_up", "はやく", "Faster", 34},
    {"speed_down", "ゆっくり", "Slower", 34},
};

}  // namespace

void register_ride_texts(Catalogue& catalogue) {
    for (const RideText& text : kRideTexts) {
        catalogue.add(TextDef{text.key, text.ja, text.en, text.size_px, kControlWords});
    }
}

}  // namespace assetgen
