/*
 * Reads the stored sound_off flag inverted into sound_on at creation and mutes the audio to match;
 * a later switch updates field, preference and audio together, skipping only the audio when that
 * service is absent.
 */
#include "shell/SoundSetting.h"

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/leave_game.h"

namespace shell {

void SoundSetting::on_create() {
    sound_on = !sound_off(scene());
    if (engine::Audio* audio = services().audio) {
        audio->set_muted(!sound_on);
    }
}

void SoundSetting::set_sound_on(bool on) {
    sound_on = on;
    set_sound_off(scene(), !on);
    if (engine::Audio* audio = services().audio) {
        audio->set_muted(!on);
    }
}

void SoundSetting::visit_fields(engine::FieldVisitor& fields) {
    fields.field("sound_on", sound_on);
}

}  // namespace shell
