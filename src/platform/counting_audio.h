#pragma once

#include <map>
#include <string>

#include "engine/audio.h"

namespace platform {

// Passes every call on to another mixer and counts each play under the clip's label (its asset
// when it has none), whether or not the mixer could sound it.
class CountingAudio final : public engine::Audio {
  public:
    explicit CountingAudio(engine::Audio& inner) : inner_(inner) {}

    engine::VoiceId play(const engine::SoundClip& clip, bool loop, float gain) override;
    void stop(engine::VoiceId voice) override { inner_.stop(voice); }
    bool playing(engine::VoiceId voice) const override { return inner_.playing(voice); }
    void set_paused(bool paused) override { inner_.set_paused(paused); }
    void elapse(double seconds) override { inner_.elapse(seconds); }

    const std::map<std::string, int>& counts() const { return counts_; }

  private:
    engine::Audio& inner_;
    std::map<std::string, int> counts_;
};

}  // namespace platform
