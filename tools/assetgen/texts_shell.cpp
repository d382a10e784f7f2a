// Words of the login and top-up popups and the load panel.
#include "catalogue.h"
#include "draw_kit.h"
#include "text_boxes.h"

namespace assetgen {

namespace {

// One style serves the whole first table; its last colour is white, where the title and button
// styles end in a dark brown.
constexpr TextStyle kPopupWords{hex(0xFF6F91), hex(0xE2476E), palette::white};

// A row carries no style, unlike TextRow in texts.cpp, so the table a row sits in decides its
// colours.
struct ShellText {
    const char* key;
    const char* ja;
    const char* en;
    double size_px;
    TextBox box;
};

// With fitted_text_sprite, size_px is the size tried first: 84 may shrink, but not below 42. The
// spaces in the Japanese matter too, as they are places where a line may break.
constexpr ShellText kShellTexts[] = {
    {"login", "ハートを プレゼント！", "Hearts for you!", 84, boxes::kPopupMiddle},
    {"heart_offer", "どうがを みて ハート ＋５", "Watch a video: 5 hearts", 72,
     boxes::kPopupOverButton},
    {"heart_wait", "つぎの どうがは もうすこし まってね", "Next video in a little while", 60,
     boxes::kPopupMiddle},
    {"loading", "よみこみちゅう…", "Loading…", 84, boxes::kScreenWords},
    // Shown by a second copy of the game started on the same data folder.
    {"busy", "ポッポは もう ひらいて います", "Poppo is already open", 72, boxes::kPopupMiddle},
};

// The network alert's lines, word for word as the alert component writes them.
constexpr ShellText kAlertTexts[] = {
    {"net_title", "ネットワークエラー", "network error", 64, boxes::kAlertTitle},
    {"net_main",
     "ネットワークにつながっていないようです。<BR>通信環境の良いところで再度おためし下さい。",
     "Please try again in a place with a good communication environment.", 40,
     boxes::kAlertMessage},
    {"net_android",
     "広告費用により運営されている為通信により広告を表示する<br>"
     "必要があります。ご了承の上、ご利用下さい。",
     "Since it is operated by advertising expenses, it is necessary to display advertisements "
     "through communication. <br>Please understand this before using.",
     36, boxes::kAlertSmallPrint},
    {"net_ios",
     "広告費用により運営されている為通信により広告を表示する<br>"
     "必要があります。ご了承の上、ご利用下さい。 ",
     "Since it is operated by advertising expenses, it is necessary to display advertisements "
     "through communication. <br>Please understand this before using.",
     36, boxes::kAlertSmallPrint},
};

constexpr TextStyle kAlertWords{hex(0x4A4A68), hex(0x2E2E48), palette::white};

}  // namespace

// Both languages of a text travel in one TextDef under one key. The strings are literals, so the
// pointers in the tables stay valid for the whole run.
void register_shell_texts(Catalogue& catalogue) {
    for (const ShellText& text : kShellTexts) {
        catalogue.add(TextDef{text.key, text.ja, text.en, text.size_px, kPopupWords, text.box});
    }
    // The <br> marks go in unchanged, in either case; splitting into lines is left to the sprite
    // routines.
    for (const ShellText& text : kAlertTexts) {
        catalogue.add(TextDef{text.key, text.ja, text.en, text.size_px, kAlertWords, text.box});
    }
}

}  // namespace assetgen
