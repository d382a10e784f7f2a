#include "menus/Parents_page_Script.h"

#include <string>

#include "engine/scene.h"
#include "shell/Audio_Controller.h"
#include "shell/SoundSetting.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/leave_game.h"

namespace menus {
namespace {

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
}

// Each tap takes the sound one level down, and from off back to normal.
void Parents_page_Script::onClickSound() {
    const shell::SoundLevel next = next_level(shell::sound_level(scene()));
    if (auto* setting = scene().find_component<shell::SoundSetting>("_ScriptFolder")) {
        setting->set_level(next);
    } else {
        shell::set_sound_level(scene(), next);
    }
    if (auto* sounds = scene().find_component<shell::Audio_Controller>("_ScriptFolder")) {
        sounds->po_se();
    }
    show_state();
}

void Parents_page_Script::onClickAskGrownUp() {
    shell::set_ask_grown_up(scene(), !shell::ask_grown_up(scene()));
    if (auto* sounds = scene().find_component<shell::Audio_Controller>("_ScriptFolder")) {
        sounds->po_se();
    }
    show_state();
}

void Parents_page_Script::onClickClose() {
    if (auto* sounds = scene().find_component<shell::Audio_Controller>("_ScriptFolder")) {
        sounds->popup_close_se();
    }
    object().remove();
}

void Parents_page_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("sound_off", shell::sound_off(scene()));
    fields.shown("sound_level", shell::level_name(shell::sound_level(scene())));
    fields.shown("ask_grown_up", shell::ask_grown_up(scene()));
}

}  // namespace menus
