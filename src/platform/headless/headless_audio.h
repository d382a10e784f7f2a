#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace platform {

// A mixer that plays nothing and remembers everything: plays counted by label, voices that loop.
class HeadlessAudio final : public engine::Audio {
  public:
    engine::VoiceId play(const engine::SoundClip& clip, bool loop) override;
    void stop(engine::VoiceId voice) override;
    bool playing(engine::VoiceId voice) const override;
    void set_paused(bool paused) override { paused_ = paused; }

    // How often a clip held under `label` was started.
    int plays(const std::string& label) const;
    const std::map<std::string, int>& counts() const { return counts_; }
    const std::vector<std::string>& history() const { return history_; }
    std::size_t looping_voices() const { return looping_.size(); }
    bool paused() const { return paused_; }
    void clear();

  private:
    engine::VoiceId next_ = 1;
    std::map<std::string, int> counts_;
    std::vector<std::string> history_;
    std::set<engine::VoiceId> looping_;
    bool paused_ = false;
};

}  // namespace platform
