/*
 * Simulates voices by bookkeeping alone: a play is logged and given an id, and a frame clock
 * decides when timed one-shots end.
 */
#include "platform/headless/headless_audio.h"

namespace platform {

engine::VoiceId HeadlessAudio::play(const engine::SoundClip& clip, bool loop, float gain) {
    const std::string& name = clip.label.empty() ? clip.asset : clip.label;
    ++counts_[name];
    history_.push_back({name, gain});
    const engine::VoiceId voice = next_++;
    if (loop) {
        looping_.insert(voice);
    } else if (auto length = lengths_.find(clip.asset); length != lengths_.end()) {
        // Started at frame 100 with length 50, a voice ends at 150: it still plays at 149 but not
        // at 150. Lengths set later do not affect it.
        ends_[voice] = clock_ + length->second;
    }
    return voice;
}

void HeadlessAudio::stop(engine::VoiceId voice) {
    looping_.erase(voice);
    ends_.erase(voice);
}

bool HeadlessAudio::playing(engine::VoiceId voice) const {
    if (looping_.count(voice) != 0) {
        return true;
    }
    auto end = ends_.find(voice);
    return end != ends_.end() && clock_ < end->second;
}

void HeadlessAudio::elapse(double seconds) {
    clock_ += frames_.advance(seconds);
    // This test is the exact opposite of the one in playing(), so dropping entries changes no
    // answer.
    std::erase_if(ends_, [this](const auto& voice) { return voice.second <= clock_; });
}

void HeadlessAudio::set_length(const std::string& asset, std::int64_t frames) {
    lengths_[asset] = frames;
}

int HeadlessAudio::plays(const std::string& label) const {
    auto found = counts_.find(label);
    return found == counts_.end() ? 0 : found->second;
}

void HeadlessAudio::clear() {
    // Voices, known lengths and the clock carry on; just the record of plays is emptied.
    counts_.clear();
    history_.clear();
}

}  // namespace platform
