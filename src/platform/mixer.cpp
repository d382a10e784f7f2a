/*
 * Mixes clips into 16-bit mono blocks. A started clip takes the first free slot of a fixed table,
 * where id 0 marks a free one. Each render adds the taken slots into a float buffer, then runs the
 * sum through the limiter, whose state carries over from block to block.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

Mixer::Mixer() : limiter_(kRate, kCeiling) {}

engine::VoiceId Mixer::start(std::shared_ptr<const ClipSamples> clip, bool loop, float gain) {
    // An empty clip must not get a slot: looped, it would be read at index 0, past its end.
    if (!clip || clip->empty()) {
        return 0;
    }
    for (Voice& voice : voices_) {
        if (voice.id == 0) {
            voice = Voice{next_++, std::move(clip), 0, loop, gain};
            return voice.id;
        }
    }
    return 0;
}

void Mixer::stop(engine::VoiceId voice) {
    for (Voice& v : voices_) {
        if (voice != 0 && v.id == voice) {
            v = Voice{};
        }
    }
}

bool Mixer::playing(engine::VoiceId voice) const {
    return voice != 0 && std::any_of(voices_.begin(), voices_.end(),
                                     [voice](const Voice& v) { return v.id == voice; });
}

std::size_t Mixer::sounding() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

void Mixer::render(std::span<std::int16_t> out) {
    sum_.assign(out.size(), 0.0f);
    for (Voice& voice : voices_) {
        if (voice.id == 0) {
            continue;
        }
        const ClipSamples& samples = *voice.clip;
        // Two full-scale voices at gain 1 sum to about 1.416, which the limiter then brings down
        // to 0.891.
        const float gain = voice.gain * kHeadroom / 32768.0f;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (voice.at >= samples.size()) {
                if (!voice.loop) {
                    break;
                }
                voice.at = 0;
            }
            sum_[i] += static_cast<float>(samples[voice.at++]) * gain;
        }
        // A clip that ends exactly with the block frees its slot now, not one render later.
        if (!voice.loop && voice.at >= samples.size()) {
            voice = Voice{};
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float y = std::clamp(limiter_.step(sum_[i]), -1.0f, 1.0f);
        out[i] = static_cast<std::int16_t>(std::lround(y * 32767.0f));
    }
}

}  // namespace platform
