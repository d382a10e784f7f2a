#include "platform/headless/headless_audio.h"

namespace platform {

engine::VoiceId HeadlessAudio::play(const engine::SoundClip& clip, bool loop) {
    const std::string& name = clip.label.empty() ? clip.asset : clip.label;
    ++counts_[name];
    history_.push_back(name);
    const engine::VoiceId voice = next_++;
    if (loop) {
        looping_.insert(voice);
    }
    return voice;
}

void HeadlessAudio::stop(engine::VoiceId voice) {
    looping_.erase(voice);
}

// One-shot voices end at once in a mixer without time; looping ones sound until stopped.
bool HeadlessAudio::playing(engine::VoiceId voice) const {
    return looping_.count(voice) != 0;
}

int HeadlessAudio::plays(const std::string& label) const {
    auto found = counts_.find(label);
    return found == counts_.end() ? 0 : found->second;
}

void HeadlessAudio::clear() {
    counts_.clear();
    history_.clear();
}

}  // namespace platform
