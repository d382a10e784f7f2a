#include "engine/audio_source.h"

#include "engine/scene.h"

namespace engine {

engine::Audio* AudioSource::audio() const {
    return services().audio;
}

// A rule may ask for the own clip on every step for a while (a station drawing near does).
// Restarting it each time is heard as a buzz, and starting it again whenever it ends as a stutter:
// asked for on step after step, the clip plays through once. A clip still sounding plays on.
void AudioSource::play() {
    const std::uint64_t frame = scene().frame();
    const bool held = asked_ && frame <= last_asked_ + 1;
    asked_ = true;
    last_asked_ = frame;
    engine::Audio* mixer = audio();
    if (mixer == nullptr || clip.empty() || held || is_playing()) {
        return;
    }
    const float level = mixer->level_of(clip);
    if (level <= 0) {
        return;
    }
    voice_ = mixer->play(clip, loop, level);
}

void AudioSource::stop() {
    asked_ = false;
    if (voice_ != 0) {
        if (engine::Audio* mixer = audio()) {
            mixer->stop(voice_);
        }
        voice_ = 0;
    }
}

void AudioSource::play_one_shot(const engine::SoundClip& shot, float gain) {
    engine::Audio* mixer = audio();
    if (mixer == nullptr || shot.empty()) {
        return;
    }
    if (const float level = mixer->level_of(shot) * gain; level > 0) {
        mixer->play(shot, false, level);
    }
}

bool AudioSource::is_playing() const {
    engine::Audio* mixer = audio();
    return mixer != nullptr && voice_ != 0 && mixer->playing(voice_);
}

}  // namespace engine
