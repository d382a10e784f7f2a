#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform {

// A mixer that plays nothing and remembers everything: plays counted by label, voices that loop.
class HeadlessAudio final : public Audio {
public:
    VoiceId play(const SoundClip& clip, bool loop) override;
    void stop(VoiceId voice) override;
    bool playing(VoiceId voice) const override;
    void set_paused(bool paused) override { paused_ = paused; }

    // How often a clip held under `label` was started.
    int plays(const std::string& label) const;
    const std::map<std::string, int>& counts() const { return counts_; }
    const std::vector<std::string>& history() const { return history_; }
    std::size_t looping_voices() const { return looping_.size(); }
    bool paused() const { return paused_; }
    void clear();

private:
    VoiceId next_ = 1;
    std::map<std::string, int> counts_;
    std::vector<std::string> history_;
    std::set<VoiceId> looping_;
    bool paused_ = false;
};

}  // namespace platform
