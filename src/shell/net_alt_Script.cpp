/*
 * Picks one set of alert texts by the language flag at start and copies it into the four labels.
 * Both platform notes are filled whatever the device is, and a later language change does not
 * rewrite them.
 */
#include "shell/net_alt_Script.h"

#include <string>

#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"

namespace shell {
namespace {

// The fields are filled by position and share one type, so swapped entries would still compile and
// land in the wrong label.
constexpr NetAlertTexts kJapanese{
    "ネットワークエラー",
    "ネットワークにつながっていないようです。<BR>通信環境の良いところで再度おためし下さい。",
    "広告費用により運営されている為通信により広告を表示する<br>"
    "必要があります。ご了承の上、ご利用下さい。",
    "広告費用により運営されている為通信により広告を表示する<br>"
    "必要があります。ご了承の上、ご利用下さい。 ",
};

constexpr NetAlertTexts kEnglish{
    "network error",
    "Please try again in a place with a good communication environment.",
    "Since it is operated by advertising expenses, it is necessary to display advertisements "
    "through communication. <br>Please understand this before using.",
    "Since it is operated by advertising expenses, it is necessary to display advertisements "
    "through communication. <br>Please understand this before using.",
};

// A label that is not linked is skipped, so the others still get their text.
void write(const engine::ComponentHandle<engine::TextLabel>& label, std::string_view text) {
    if (engine::TextLabel* shown = label.get()) {
        shown->text = std::string(text);
    }
}

}  // namespace

// The views point at string literals, so they stay valid in the returned copy.
NetAlertTexts net_alert_texts(bool japanese) {
    return japanese ? kJapanese : kEnglish;
}

void net_alt_Script::on_start() {
    const NetAlertTexts texts = net_alert_texts(japanese_on(scene()));
    write(TitleText, texts.title);
    write(Main_L_Text, texts.main);
    write(Main_android_Text, texts.android);
    write(Main_iOS_Text, texts.ios);
}

void net_alt_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("TitleText", component_view(TitleText));
    fields.shown("Main_L_Text", component_view(Main_L_Text));
    fields.shown("Main_android_Text", component_view(Main_android_Text));
    fields.shown("Main_iOS_Text", component_view(Main_iOS_Text));
}

}  // namespace shell
