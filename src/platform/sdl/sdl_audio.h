#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/sdl/sdl_handles.h"

namespace engine {
class AssetCatalog;
class Log;
}  // namespace engine

namespace platform::sdl {

// Sound through SDL_mixer: every clip of the catalogue loaded at start, each play on a free
// channel of its own so overlapping sounds mix.
class SdlAudio final : public engine::Audio {
  public:
    static constexpr int kChannels = 32;

    // Opens the audio device; on failure returns nothing and says why in `error`.
    static std::unique_ptr<SdlAudio> open(const engine::AssetCatalog& assets, engine::Log& log,
                                          std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    engine::VoiceId play(const engine::SoundClip& clip, bool loop) override;
    void stop(engine::VoiceId voice) override;
    bool playing(engine::VoiceId voice) const override;
    void set_paused(bool paused) override;

  private:
    explicit SdlAudio(engine::Log& log);

    engine::Log& log_;
    std::map<std::string, ChunkPtr, std::less<>> chunks_;
    // Which voice each channel sounds; a channel reused by a later play answers for that one.
    std::vector<engine::VoiceId> channel_voice_;
    std::set<std::string, std::less<>> reported_;
    engine::VoiceId next_ = 1;
};

}  // namespace platform::sdl
