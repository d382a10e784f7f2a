/*
 * Plays sounds by passing each request to the page's audio object through small JavaScript
 * bridges. A clip name becomes a file path in the catalogue, then an address under the page, and
 * the page starts it under a voice number chosen here. Stop and playing refer to the sound by that
 * number.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include "engine/asset_catalog.h"

namespace platform::web {
namespace {

constexpr std::string_view kGameFolder = "/game/";

// clang-format off
EM_JS(void, audio_play, (double voice, const char* address, int loop, double gain), {
    window.poppoPage.audio.play(voice, UTF8ToString(address), loop !== 0, gain);
});
EM_JS(void, audio_stop, (double voice), { window.poppoPage.audio.stop(voice); });
EM_JS(int, audio_playing, (double voice), {
    return window.poppoPage.audio.playing(voice) ? 1 : 0;
});
EM_JS(void, audio_pause, (int paused), { window.poppoPage.audio.pause(paused !== 0); });
// clang-format on

}  // namespace

std::string page_address(const std::string& game_path) {
    // A path that does not begin with the whole prefix, slash included, comes back unchanged.
    if (game_path.compare(0, kGameFolder.size(), kGameFolder) == 0) {
        return game_path.substr(kGameFolder.size());
    }
    return game_path;
}

WebAudio::WebAudio(const engine::AssetCatalog& assets) : assets_(assets) {}

std::string WebAudio::address_of(const std::string& clip) const {
    const auto path = assets_.sound(clip);
    return path.empty() ? std::string() : page_address(path.string());
}

engine::VoiceId WebAudio::play(const engine::SoundClip& clip, bool loop, float gain) {
    const std::string address = address_of(clip.asset);
    if (address.empty()) {
        return 0;
    }
    // Numbers start at 1, so 0 can mean that nothing was started; a clip without a path uses up no
    // number.
    const engine::VoiceId voice = next_++;
    audio_play(static_cast<double>(voice), address.c_str(), loop ? 1 : 0, gain);
    return voice;
}

void WebAudio::stop(engine::VoiceId voice) {
    audio_stop(static_cast<double>(voice));
}

bool WebAudio::playing(engine::VoiceId voice) const {
    return voice != 0 && audio_playing(static_cast<double>(voice)) != 0;
}

void WebAudio::set_paused(bool paused) {
    audio_pause(paused ? 1 : 0);
}

}  // namespace platform::web
