#pragma once

#include <map>
#include <string>

#include "platform/audio.h"

namespace platform {

// Passes every call on to another mixer and counts each play under the clip's label (its asset
// when it has none), whether or not the mixer could sound it.
class CountingAudio final : public Audio {
  public:
    explicit CountingAudio(Audio& inner) : inner_(inner) {}

    VoiceId play(const SoundClip& clip, bool loop) override;
    void stop(VoiceId voice) override { inner_.stop(voice); }
    bool playing(VoiceId voice) const override { return inner_.playing(voice); }
    void set_paused(bool paused) override { inner_.set_paused(paused); }

    const std::map<std::string, int>& counts() const { return counts_; }

  private:
    Audio& inner_;
    std::map<std::string, int> counts_;
};

}  // namespace platform
