#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A sound clip as a component holds it: the asset to play, and the name of the field that holds
// it, under which plays are counted in dumps and tests.
struct SoundClip {
    std::string asset;
    std::string label;

    bool empty() const { return asset.empty(); }
};

using VoiceId = std::uint64_t;

// The platform's mixer. Overlapping plays mix; a voice ends by itself unless it loops.
class Audio {
  public:
    virtual ~Audio() = default;
    // Returns 0 when nothing could be played.
    virtual VoiceId play(const SoundClip& clip, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool playing(VoiceId voice) const = 0;
    // Pauses everything while the game is hidden.
    virtual void set_paused(bool paused) = 0;

    // While muted, audio sources start no sound at all (the parents' sound switch); unlike a
    // pause this lasts until it is lifted.
    void set_muted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

  private:
    bool muted_ = false;
};

}  // namespace engine
