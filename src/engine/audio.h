#pragma once

#include <cstdint>
#include <map>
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
    // `gain` scales the clip as mastered (1: as it is). Returns 0 when nothing could be played.
    virtual VoiceId play(const SoundClip& clip, bool loop, float gain) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool playing(VoiceId voice) const = 0;
    // Pauses everything while the game is hidden.
    virtual void set_paused(bool paused) = 0;
    // The game's clock moved on by one step. A mixer with a device of its own keeps the device's
    // time and ignores this; one without keeps time by it, so its voices end as they would.
    virtual void elapse(double seconds) { (void)seconds; }

    // While muted, audio sources start no sound at all (the parents' sound switch); unlike a
    // pause this lasts until it is lifted.
    void set_muted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    // The level a parent chose, over every sound started from now on, and a gain of its own for
    // some clips (by asset) at that level. A clip whose gain is 0 is not started at all.
    void set_volume(float gain) { volume_ = gain; }
    float volume() const { return volume_; }
    void set_clip_gain(const std::string& asset, float gain) { clip_gains_[asset] = gain; }
    void clear_clip_gains() { clip_gains_.clear(); }
    // What a new play of `clip` sounds at, before the play's own gain; 0 while muted.
    float level_of(const SoundClip& clip) const {
        if (muted_) {
            return 0;
        }
        auto found = clip_gains_.find(clip.asset);
        return volume_ * (found == clip_gains_.end() ? 1.0f : found->second);
    }

  private:
    bool muted_ = false;
    float volume_ = 1;
    std::map<std::string, float, std::less<>> clip_gains_;
};

}  // namespace engine
