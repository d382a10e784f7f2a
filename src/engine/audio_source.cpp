/*
 * Plays an object's own clip through the shared mixer and keeps that voice's id so it can be
 * restarted, stopped or queried; one-shots keep no id.
 */
#include "engine/audio_source.h"

#include "engine/scene.h"

namespace engine {

engine::Audio* AudioSource::audio() const {
    return services().audio;
}

void AudioSource::play() {
    engine::Audio* mixer = audio();
    if (mixer == nullptr || clip.empty() || mixer->muted()) {
        return;
    }
    // Ends the earlier voice before its id is overwritten, since a looping sound would otherwise
    // have no way to be stopped.
    stop();
    voice_ = mixer->play(clip, loop);
}

void AudioSource::stop() {
    if (voice_ != 0) {
        if (engine::Audio* mixer = audio()) {
            mixer->stop(voice_);
        }
        voice_ = 0;
    }
}

void AudioSource::play_one_shot(const engine::SoundClip& shot) {
    if (engine::Audio* mixer = audio(); mixer != nullptr && !shot.empty() && !mixer->muted()) {
        mixer->play(shot, false);
    }
}

bool AudioSource::is_playing() const {
    engine::Audio* mixer = audio();
    return mixer != nullptr && voice_ != 0 && mixer->playing(voice_);
}

}  // namespace engine
