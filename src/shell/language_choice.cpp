/*
 * Stores the parents' language choice, works out which language applies, and switches a running
 * scene over to it. The choice is kept as a short string, and anything unknown reads back as the
 * device's language. A live switch refreshes the localization components first, then takes the
 * resulting language from them for pictures and labels.
 */
#include "shell/language_choice.h"

#include <string>

#include "engine/asset_catalog.h"
#include "engine/device.h"
#include "engine/preferences_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "shell/LocalizationController.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/saved_keys.h"

namespace shell {
namespace {

constexpr std::string_view kJapaneseEnd = "_ja";
constexpr std::string_view kEnglishEnd = "_en";

// The same picture in the other language, when there is one.
std::string other_language(const std::string& sprite, bool japanese,
                           const engine::AssetCatalog* assets) {
    const std::string_view from = japanese ? kEnglishEnd : kJapaneseEnd;
    const std::string_view to = japanese ? kJapaneseEnd : kEnglishEnd;
    // A picture without the other language's ending is either already right or has no language in
    // its name. The empty result tells the caller to leave it alone.
    if (!sprite.ends_with(from)) {
        return {};
    }
    // Switching to English, "title_ja" loses its last three characters and becomes "title_en".
    std::string swapped = sprite.substr(0, sprite.size() - from.size()) + std::string(to);
    // A swapped name the catalog does not know is dropped, so the old picture stays. Without a
    // catalog the name is used unchecked.
    if (assets != nullptr && assets->sprite(swapped) == nullptr) {
        return {};
    }
    return swapped;
}

}  // namespace

LanguageChoice language_choice(const engine::PreferencesStore* store) {
    if (store == nullptr) {
        return LanguageChoice::device;
    }
    const std::string kept = store->get_string(saved::kLanguage, saved::kLanguageDefault);
    if (kept == "ja") {
        return LanguageChoice::japanese;
    }
    if (kept == "en") {
        return LanguageChoice::english;
    }
    return LanguageChoice::device;
}

std::string_view language_choice_name(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::japanese:
            return "ja";
        case LanguageChoice::english:
            return "en";
        case LanguageChoice::device:
            break;
    }
    return saved::kLanguageDefault;
}

bool speaks_japanese(const engine::Device* device, const engine::PreferencesStore* store) {
    const bool device_japanese =
        device != nullptr && is_japanese_language(device->system_language());
    // This has to come before the switch, or a stored choice would override the language named for
    // this run.
    if (device != nullptr && device->language_given()) {
        return device_japanese;
    }
    switch (language_choice(store)) {
        case LanguageChoice::japanese:
            return true;
        case LanguageChoice::english:
            return false;
        case LanguageChoice::device:
            break;
    }
    return device_japanese;
}

void choose_language(engine::Scene& scene, LanguageChoice choice) {
    if (engine::PreferencesStore* store = scene.services().preferences) {
        store->set_string(saved::kLanguage, std::string(language_choice_name(choice)));
        store->flush();
    }
    for (LocalizationController* localization :
         scene.components_of_type<LocalizationController>()) {
        localization->refresh();
    }
    // Read after the refresh, and from the component instead of `choice`, because `device` does
    // not say which language it stands for.
    const bool japanese = japanese_on(scene);
    scene.set_text_language(japanese ? "ja" : "en");
    const engine::AssetCatalog* assets = scene.services().assets;
    for (engine::SpriteRenderer* picture : scene.components_of_type<engine::SpriteRenderer>()) {
        std::string swapped = other_language(picture->sprite, japanese, assets);
        if (!swapped.empty()) {
            picture->sprite = std::move(swapped);
        }
    }
    for (engine::TextLabel* text : scene.components_of_type<engine::TextLabel>()) {
        // An empty language marks a label that is not tied to one, and it stays empty.
        if (!text->language.empty()) {
            text->language = japanese ? "ja" : "en";
        }
    }
}

}  // namespace shell
