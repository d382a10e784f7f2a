/*
 * Picks the game's language from the device's system language. on_create stores the answer, which
 * IsJapanese hands out afterwards; without a device it is English.
 */
#include "shell/LocalizationController.h"

#include "engine/device.h"
#include "engine/log.h"
#include "engine/services.h"

namespace shell {

bool is_japanese_language(std::string_view code) {
    if (code.size() < 2 || (code[0] != 'j' && code[0] != 'J') ||
        (code[1] != 'a' && code[1] != 'A')) {
        return false;
    }
    // A third character must be a separator, so "ja-JP" passes and "jav" does not; testing the
    // size first keeps code[2] in range.
    return code.size() == 2 || code[2] == '-' || code[2] == '_' || code[2] == '.';
}

void LocalizationController::on_create() {
    const engine::Device* device = services().device;
    if (device != nullptr && is_japanese_language(device->system_language())) {
        _isJapanese = true;
        log().info("******************** ローカリゼーション自動　日本語だ");
    } else {
        _isJapanese = false;
        log().info("******************** ローカリゼーション自動　外国語だ");
    }
    // Comes last so that it overrules the device; it is read only here, so setting it later
    // changes nothing.
    if (ForceEnglish) {
        _isJapanese = false;
        log().info("******************** ローカリゼーション　強制的に英語にする");
    }
}

void LocalizationController::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ForceEnglish", ForceEnglish);
    fields.field("_isJapanese", _isJapanese);
}

}  // namespace shell
