#pragma once

#include <cstdint>

#include "engine/audio.h"
#include "engine/component.h"

namespace engine {

// A sound emitter on an object: its own clip (may loop; asked for again while it sounds, or on
// the very next step, it is not started again) and one-shot clips that mix with whatever is
// sounding. Its looping sound ends with the object.
class AudioSource final : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(engine::SoundClip own, bool looping = false)
        : clip(std::move(own)), loop(looping) {}

    std::string_view type_name() const override { return "AudioSource"; }
    void on_destroy() override { stop(); }

    void play();
    void stop();
    // `gain` scales this play on top of the level the parents chose.
    void play_one_shot(const engine::SoundClip& shot, float gain = 1.0f);
    bool is_playing() const;

    engine::SoundClip clip;
    bool loop = false;

  private:
    engine::Audio* audio() const;

    engine::VoiceId voice_ = 0;
    // The frame step of the latest ask for the own clip, since the last stop.
    bool asked_ = false;
    std::uint64_t last_asked_ = 0;
};

}  // namespace engine
