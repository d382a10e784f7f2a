#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio.h"
#include "platform/limiter.h"
#include "platform/wav_file.h"

namespace platform {

// Sums the sounding clips at one rate into 16-bit mono, with headroom and a limiter on the sum,
// so that however many sounds meet, the mix never clips. Not thread-safe by itself.
class Mixer {
  public:
    static constexpr int kRate = 44100;
    static constexpr std::size_t kVoices = 32;
    // The sum is taken down a little before the limiter, so that two or three sounds together
    // pass untouched, and the limiter holds everything under -1 dBFS.
    static constexpr float kHeadroom = 0.708f;  // -3 dB
    static constexpr float kCeiling = 0.891f;   // -1 dBFS

    Mixer();

    // Returns 0 when every voice is busy: the new sound is dropped, not an old one cut.
    engine::VoiceId start(std::shared_ptr<const ClipSamples> clip, bool loop, float gain);
    void stop(engine::VoiceId voice);
    bool playing(engine::VoiceId voice) const;
    // Fills `out` with the next stretch of the mix and moves every voice on by as much.
    void render(std::span<std::int16_t> out);
    std::size_t sounding() const;

  private:
    struct Voice {
        engine::VoiceId id = 0;
        std::shared_ptr<const ClipSamples> clip;
        std::size_t at = 0;
        bool loop = false;
        float gain = 1;
    };

    std::array<Voice, kVoices> voices_;
    std::vector<float> sum_;
    Limiter limiter_;
    engine::VoiceId next_ = 1;
};

}  // namespace platform
