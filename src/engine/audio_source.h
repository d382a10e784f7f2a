#pragma once

#include "engine/audio.h"
#include "engine/component.h"

namespace engine {

// A sound emitter on an object: its own clip (play restarts it, may loop) and one-shot clips
// that mix with whatever is sounding. Its looping sound ends with the object.
class AudioSource final : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(engine::SoundClip own, bool looping = false)
        : clip(std::move(own)), loop(looping) {}

    std::string_view type_name() const override { return "AudioSource"; }
    void on_destroy() override { stop(); }

    void play();
    void stop();
    void play_one_shot(const engine::SoundClip& shot);
    bool is_playing() const;

    engine::SoundClip clip;
    bool loop = false;

  private:
    engine::Audio* audio() const;

    engine::VoiceId voice_ = 0;
};

}  // namespace engine
