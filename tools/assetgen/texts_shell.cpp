// Words of the login and top-up popups and the load panel.
#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

constexpr TextStyle kPopupWords{hex(0xFF6F91), hex(0xE2476E), palette::white};

struct ShellText {
    const char* key;
    const char* ja;
    const char* en;
    double size_px;
};

constexpr ShellText kShellTexts[] = {
    {"login", "ハートを プレゼント！", "Hearts for you!", 84},
    {"heart_offer", "どうがを みて ハート ＋５", "Watch a video: 5 hearts", 72},
    {"heart_wait", "つぎの どうがは もうすこし まってね", "Next video in a little while", 60},
    {"loading", "よみこみちゅう…", "Loading…", 84},
};

}  // namespace

void register_shell_texts(Catalogue& catalogue) {
    for (const ShellText& text : kShellTexts) {
        catalogue.add(TextDef{text.key, text.ja, text.en, text.size_px, kPopupWords});
    }
}

}  // namespace assetgen
