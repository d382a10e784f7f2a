/*
 * Turns the device's notes about what is not being kept into sprite names. Both components work by
 * polling: show() asks the device afresh, rebuilds what applies and writes the sprites, so a note
 * appears or goes without any event. An empty sprite name stands for nothing to show.
 */
#include "menus/Parents_notes_Script.h"

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/Sprite_Change_Script.h"

namespace menus {
namespace {

// A scene without a device service gets default notes, so callers need no null check of their own.
engine::DeviceNotes notes_of(const engine::Services& services) {
    return services.device != nullptr ? services.device->grown_up_notes() : engine::DeviceNotes{};
}

}  // namespace

std::vector<std::string> note_keys(const engine::DeviceNotes& notes) {
    std::vector<std::string> keys;
    // The order of this table is the order on the page. Parents_notes_Script draws at most kLines
    // keys, so a fifth entry would need a further line there.
    const std::pair<bool, const char*> all[] = {
        {notes.saves_not_kept, "parents_note_saves"},
        {notes.offline_without_pictures, "parents_note_pictures"},
        {notes.offline_without_sounds, "parents_note_sounds"},
        {notes.offline_without_pages, "parents_note_pages"},
    };
    for (const auto& [applies, key] : all) {
        if (applies) {
            keys.emplace_back(key);
        }
    }
    return keys;
}

void Parents_notes_Script::show() {
    shown_ = note_keys(notes_of(services()));
    const char* language = shell::japanese_on(scene()) ? "_ja" : "_en";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (engine::SpriteRenderer* line = lines[i].get()) {
            // Notes fill the lines from the top without gaps. If only the sounds are lacking, the
            // first line becomes "txt_parents_note_sounds_en" and the other three are cleared,
            // which also wipes notes that no longer apply.
            line->sprite = i < shown_.size() ? "txt_" + shown_[i] + language : std::string();
        }
    }
}

void Parents_notes_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("notes", shown_);
}

void Saves_sign_Script::show() {
    shown_ = notes_of(services()).saves_not_kept;
    if (auto* picture = object().get_component<engine::SpriteRenderer>()) {
        // The name is kept in `sign`, as clearing the sprite loses it and the sign may have to
        // come back.
        picture->sprite = shown_ ? sign : std::string();
    }
}

void Saves_sign_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("sign", sign);
    fields.shown("shown", shown_);
}

}  // namespace menus
