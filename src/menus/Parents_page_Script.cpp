/*
 * Shows and changes the parents' settings without keeping a copy of them. Each setting's handler
 * writes the new value through the shell functions, plays the tap sound and calls show_state(),
 * which reads everything back and sets the sprites to match. The exception is a change of the
 * language in use, which replaces the whole page. Sprites are picked by name, built from a key and
 * a language ending or by swapping an "_on" or "_off" ending.
 */
#include "menus/Parents_page_Script.h"

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/Audio_Controller.h"
#include "shell/SoundSetting.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/leave_game.h"
#include "shell/play_time.h"

namespace menus {
namespace {

// "sound_quiet" in English gives "txt_sound_quiet_en", so each key needs a picture in both
// languages.
std::string words(const char* key, bool japanese) {
    return std::string("txt_") + key + (japanese ? "_ja" : "_en");
}

const char* sound_words(shell::SoundLevel level) {
    switch (level) {
        case shell::SoundLevel::off:
            return "sound_off";
        case shell::SoundLevel::quiet:
            return "sound_quiet";
        case shell::SoundLevel::normal:
            break;
    }
    return "sound_on";
}

// The cycle is normal, quiet, off and normal again, so three taps come back to the start.
shell::SoundLevel next_level(shell::SoundLevel level) {
    switch (level) {
        case shell::SoundLevel::normal:
            return shell::SoundLevel::quiet;
        case shell::SoundLevel::quiet:
            return shell::SoundLevel::off;
        case shell::SoundLevel::off:
            break;
    }
    return shell::SoundLevel::normal;
}

// In the order of `languageChips`, as show_state() pairs the two by index.
constexpr std::array<shell::LanguageChoice, 3> kLanguages{
    shell::LanguageChoice::device, shell::LanguageChoice::japanese, shell::LanguageChoice::english};

// Chips come in two looks, "…_on" lit and "…_off".
void show_chosen(engine::SpriteRenderer* chip, bool chosen) {
    if (chip == nullptr) {
        return;
    }
    std::string& look = chip->sprite;
    // The ending to replace is the opposite of the wanted one. A chosen "x_off" becomes "x_on",
    // while a chip that already looks right, or has neither ending, is left alone, so repeated
    // calls do no harm.
    const std::string_view from = chosen ? "_off" : "_on";
    if (look.ends_with(from)) {
        look = look.substr(0, look.size() - from.size()) + (chosen ? "_on" : "_off");
    }
}

}  // namespace

void Parents_page_Script::on_start() {
    show_state();
}

void Parents_page_Script::show_state() {
    const bool japanese = shell::japanese_on(scene());
    if (engine::SpriteRenderer* sound = soundWords.get()) {
        sound->sprite = words(sound_words(shell::sound_level(scene())), japanese);
    }
    if (engine::SpriteRenderer* ask = askWords.get()) {
        ask->sprite = words(shell::ask_grown_up(scene()) ? "ask_on" : "ask_off", japanese);
    }
    const shell::LanguageChoice language = shell::language_choice(services().preferences);
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        show_chosen(languageChips[i].get(), kLanguages[i] == language);
    }
    const std::int32_t limit = shell::play_time_limit(scene());
    for (std::size_t i = 0; i < shell::kPlayTimeChoices.size(); ++i) {
        // Paired by index, so `playTimeChips` needs a slot for every entry of kPlayTimeChoices. A
        // limit that is not among the choices leaves all the chips unlit.
        show_chosen(playTimeChips[i].get(), shell::kPlayTimeChoices[i] == limit);
    }
    // More time only means something once the day's time is up.
    if (engine::GameObject* more = moreTime.get()) {
        more->set_active(shell::play_time_over(scene()));
    }
}

// Looks the controller up on every tap, and the tap is silent if the scene has none.
void Parents_page_Script::click_sound() {
    if (auto* sounds = scene().find_component<shell::Audio_Controller>("_ScriptFolder")) {
        sounds->po_se();
    }
}

// Each tap takes the sound one level down, and from off back to normal.
void Parents_page_Script::onClickSound() {
    const shell::SoundLevel next = next_level(shell::sound_level(scene()));
    // When the scene has a SoundSetting the change goes through it; otherwise the level is set on
    // the scene directly. Either way show_state() has to come after, as it reads the level back.
    if (auto* setting = scene().find_component<shell::SoundSetting>("_ScriptFolder")) {
        setting->set_level(next);
    } else {
        shell::set_sound_level(scene(), next);
    }
    click_sound();
    show_state();
}

void Parents_page_Script::onClickAskGrownUp() {
    shell::set_ask_grown_up(scene(), !shell::ask_grown_up(scene()));
    click_sound();
    show_state();
}

void Parents_page_Script::onClickLanguage(shell::LanguageChoice choice) {
    // Read before the choice is stored, since the language in use is compared and not the choice.
    // Going from "device" to "japanese" on a Japanese device only moves the lit chip.
    const bool was_japanese = shell::japanese_on(scene());
    shell::choose_language(scene(), choice);
    click_sound();
    if (shell::japanese_on(scene()) == was_japanese) {
        show_state();
        return;
    }
    // The page of the other language, whose outside pages are in that language too.
    engine::Placement under_canvas;
    under_canvas.parent = scene().find("Canvas");
    // The replacement is placed directly, so the grown-up does not pass the gate a second time.
    // This page removes itself last, after its scene and page names have been used.
    scene().instantiate(shell::japanese_on(scene()) ? parents_page_j : parents_page_e,
                        under_canvas);
    object().remove();
}

void Parents_page_Script::onClickPlayTime(std::int32_t minutes) {
    shell::set_play_time_limit(scene(), minutes);
    click_sound();
    show_state();
}

// The redraw asks play_time_over() again, so the button hides itself once the extra time has
// lifted the limit.
void Parents_page_Script::onClickMoreTime() {
    shell::grant_more_time(scene(), shell::kMoreTimeMinutes);
    click_sound();
    show_state();
}

void Parents_page_Script::onClickClose() {
    if (auto* sounds = scene().find_component<shell::Audio_Controller>("_ScriptFolder")) {
        sounds->popup_close_se();
    }
    object().remove();
}

// Reports the live settings, as the page has no values of its own to show.
void Parents_page_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("sound_off", shell::sound_off(scene()));
    fields.shown("sound_level", shell::level_name(shell::sound_level(scene())));
    fields.shown("ask_grown_up", shell::ask_grown_up(scene()));
    fields.shown(
        "language",
        std::string(shell::language_choice_name(shell::language_choice(services().preferences))));
    fields.shown("play_time_minutes", shell::play_time_limit(scene()));
    fields.shown("play_time_over", shell::play_time_over(scene()));
}

}  // namespace menus
