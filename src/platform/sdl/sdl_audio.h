#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio.h"
#include "platform/mixing_audio.h"

namespace engine {
class AssetCatalog;
class Log;
}  // namespace engine

namespace platform::sdl {

// Sound through an SDL audio device: our own mixer fills the device's buffer from SDL's audio
// thread, at the mixer's rate in 16-bit mono; SDL converts to whatever the hardware wants.
class SdlAudio final : public engine::Audio {
  public:
    // Opens the audio device; on failure returns nothing and says why in `error`.
    static std::unique_ptr<SdlAudio> open(const engine::AssetCatalog& assets, engine::Log& log,
                                          std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    engine::VoiceId play(const engine::SoundClip& clip, bool loop, float gain) override {
        return mixing_.play(clip, loop, gain);
    }
    void stop(engine::VoiceId voice) override { mixing_.stop(voice); }
    bool playing(engine::VoiceId voice) const override { return mixing_.playing(voice); }
    void set_paused(bool paused) override;

  private:
    SdlAudio(const engine::AssetCatalog& assets, engine::Log& log) : mixing_(assets, log) {}
    static void fill(void* self, Uint8* stream, int bytes);

    platform::MixingAudio mixing_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform::sdl
