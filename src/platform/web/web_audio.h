#pragma once

#include <string>

#include "engine/audio.h"

namespace engine {
class AssetCatalog;
}

namespace platform::web {

// Web Audio through the page: each clip is fetched and decoded once, the first time it is played;
// a one-shot asked for while its clip is still on the way plays
// when it arrives, unless that is too late to still belong to its moment. Browsers keep sound
// off until the first touch; the page unlocks it then. The page takes the mix down by the
// desktop mixer's headroom and limits it in front of the speakers, as the desktop does.
class WebAudio final : public engine::Audio {
  public:
    explicit WebAudio(const engine::AssetCatalog& assets);

    engine::VoiceId play(const engine::SoundClip& clip, bool loop, float gain) override;
    void stop(engine::VoiceId voice) override;
    bool playing(engine::VoiceId voice) const override;
    void set_paused(bool paused) override;

  private:
    std::string address_of(const std::string& clip) const;

    const engine::AssetCatalog& assets_;
    engine::VoiceId next_ = 1;
};

// The address under the page of a file of the game's folder ("/game/assets/a.png" ->
// "assets/a.png").
std::string page_address(const std::string& game_path);

}  // namespace platform::web
