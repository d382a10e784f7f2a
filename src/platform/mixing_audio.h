#pragma once

#include <cstdint>
#include <mutex>
#include <span>

#include "engine/audio.h"
#include "platform/clip_bank.h"
#include "platform/mixer.h"

namespace engine {
class AssetCatalog;
class Log;
}  // namespace engine

namespace platform {

// The game's sound on any machine: clips from the catalogue, read when first played, mixed by
// one mixer. Whatever takes the mix away (a sound device's callback on its own thread, or a
// recorder in step with the game) calls `render`; the rest is called from the game's thread.
class MixingAudio final : public engine::Audio {
  public:
    MixingAudio(const engine::AssetCatalog& assets, engine::Log& log);

    engine::VoiceId play(const engine::SoundClip& clip, bool loop, float gain) override;
    void stop(engine::VoiceId voice) override;
    bool playing(engine::VoiceId voice) const override;
    // While paused the mix is silence and no voice moves on.
    void set_paused(bool paused) override;

    void render(std::span<std::int16_t> out);
    // Memory the clips take now.
    std::size_t held_bytes() const { return bank_.held_bytes(); }

  private:
    ClipBank bank_;  // the game's thread only
    std::int64_t last_sweep_ = 0;

    mutable std::mutex lock_;  // over what `render` touches
    Mixer mixer_;
    std::int64_t rendered_ = 0;
    bool paused_ = false;
};

}  // namespace platform
