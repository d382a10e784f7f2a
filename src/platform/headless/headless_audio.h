#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/frame_clock.h"
#include "platform/mixer.h"

namespace platform {

// A mixer that plays nothing and remembers everything: plays counted by label, with their gain,
// and voices that loop. A clip whose length it was told sounds for that long on the clock that
// `elapse` moves; any other one-shot ends at once.
class HeadlessAudio final : public engine::Audio {
  public:
    static constexpr int kRate = Mixer::kRate;

    struct Play {
        std::string label;
        float gain = 1;
    };

    engine::VoiceId play(const engine::SoundClip& clip, bool loop, float gain) override;
    void stop(engine::VoiceId voice) override;
    bool playing(engine::VoiceId voice) const override;
    void set_paused(bool paused) override { paused_ = paused; }
    void elapse(double seconds) override;

    // The clip of `asset` lasts `frames` samples at kRate.
    void set_length(const std::string& asset, std::int64_t frames);

    // How often a clip held under `label` was started.
    int plays(const std::string& label) const;
    const std::map<std::string, int>& counts() const { return counts_; }
    const std::vector<Play>& history() const { return history_; }
    std::size_t looping_voices() const { return looping_.size(); }
    bool paused() const { return paused_; }
    void clear();

  private:
    engine::VoiceId next_ = 1;
    std::map<std::string, int> counts_;
    std::vector<Play> history_;
    std::set<engine::VoiceId> looping_;
    std::map<std::string, std::int64_t, std::less<>> lengths_;
    std::map<engine::VoiceId, std::int64_t> ends_;  // sounding one-shots: the frame they end at
    std::int64_t clock_ = 0;                        // frames elapsed
    FrameClock frames_{kRate};
    bool paused_ = false;
};

}  // namespace platform
