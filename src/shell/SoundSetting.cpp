/*
 * Turns the saved sound level into mute, volume and clip gains on the audio service. The level is
 * read from the preferences when the component is created, and set_level stores a new one before
 * applying it. Both paths end in apply, which also keeps the sound_on field in step.
 */
#include "shell/SoundSetting.h"

#include "engine/audio.h"
#include "engine/preferences_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/leave_game.h"

namespace shell {

std::string_view level_name(SoundLevel level) {
    switch (level) {
        case SoundLevel::off:
            return "off";
        case SoundLevel::quiet:
            return "quiet";
        case SoundLevel::normal:
            break;
    }
    return "normal";
}

SoundLevel sound_level(const engine::Scene& scene) {
    // Off is tested first, so it wins over a quiet flag that is also set.
    if (sound_off(scene)) {
        return SoundLevel::off;
    }
    const engine::PreferencesStore* store = scene.services().preferences;
    const bool quiet = store != nullptr && store->get_int(kSoundQuiet, 0) == 1;
    return quiet ? SoundLevel::quiet : SoundLevel::normal;
}

void set_sound_level(engine::Scene& scene, SoundLevel level) {
    if (engine::PreferencesStore* store = scene.services().preferences) {
        // Written before set_sound_off, whose flush then covers both keys. Choosing off clears
        // this flag too.
        store->set_int(kSoundQuiet, level == SoundLevel::quiet ? 1 : 0);
    }
    set_sound_off(scene, level == SoundLevel::off);
}

void SoundSetting::on_create() {
    level_ = sound_level(scene());
    apply();
}

void SoundSetting::set_level(SoundLevel level) {
    level_ = level;
    set_sound_level(scene(), level);
    apply();
}

void SoundSetting::apply() {
    sound_on = level_ != SoundLevel::off;
    engine::Audio* audio = services().audio;
    if (audio == nullptr) {
        return;
    }
    audio->set_muted(level_ == SoundLevel::off);
    // Gains from an earlier quiet level would otherwise stay on their clips after a change to
    // normal.
    audio->clear_clip_gains();
    if (level_ == SoundLevel::quiet) {
        audio->set_volume(kQuietVolume);
        for (const std::string& clip : quiet_.silent) {
            audio->set_clip_gain(clip, 0);
        }
        for (const std::string& clip : quiet_.softer) {
            audio->set_clip_gain(clip, kQuietSofter);
        }
    } else {
        audio->set_volume(1);
    }
}

void SoundSetting::visit_fields(engine::FieldVisitor& fields) {
    fields.field("sound_on", sound_on);
    fields.shown("sound_level", level_name(level_));
}

}  // namespace shell
