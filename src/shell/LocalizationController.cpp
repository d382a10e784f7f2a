/*
 * Settles the game's language and passes it to the scene for its texts. The same refresh() serves
 * creation and later changes of the choice, so it works out the answer afresh each time.
 */
#include "shell/LocalizationController.h"

#include "engine/device.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/language_choice.h"

namespace shell {

bool is_japanese_language(std::string_view code) {
    if (code.size() < 2 || (code[0] != 'j' && code[0] != 'J') ||
        (code[1] != 'a' && code[1] != 'A')) {
        return false;
    }
    // The third character must be a separator, so "ja_JP" passes while "jav", another language's
    // code, does not.
    return code.size() == 2 || code[2] == '-' || code[2] == '_' || code[2] == '.';
}

void LocalizationController::on_create() {
    refresh();
}

void LocalizationController::refresh() {
    if (speaks_japanese(services().device, services().preferences)) {
        _isJapanese = true;
        log().info("******************** ローカリゼーション自動　日本語だ");
    } else {
        _isJapanese = false;
        log().info("******************** ローカリゼーション自動　外国語だ");
    }
    // Comes after the normal decision so that it overrides a Japanese result, and before the scene
    // is told.
    if (ForceEnglish) {
        _isJapanese = false;
        log().info("******************** ローカリゼーション　強制的に英語にする");
    }
    // Texts that name no language of their own are drawn in this one.
    scene().set_text_language(_isJapanese ? "ja" : "en");
}

void LocalizationController::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ForceEnglish", ForceEnglish);
    fields.field("_isJapanese", _isJapanese);
}

}  // namespace shell
