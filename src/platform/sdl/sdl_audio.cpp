/*
 * Plays preloaded clips on a fixed number of mixer channels and hands out voice numbers for them.
 * Opening starts SDL's audio, then the mixer, then loads the clips; the destructor undoes this in
 * reverse. Each successful play records its voice against its channel, and stopping or querying
 * searches that table, so a voice whose channel was reused is no longer found.
 */
#include "platform/sdl/sdl_audio.h"

#include "engine/asset_catalog.h"
#include "engine/log.h"

namespace platform::sdl {

SdlAudio::SdlAudio(engine::Log& log) : log_(log), channel_voice_(kChannels, 0) {}

std::unique_ptr<SdlAudio> SdlAudio::open(const engine::AssetCatalog& assets, engine::Log& log,
                                         std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // No object exists yet whose destructor would release the subsystem.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlAudio> audio(new SdlAudio(log));
    for (const auto& [clip, path] : assets.sounds()) {
        ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
        if (!chunk) {
            log.warning("cannot load sound " + path.string() + ": " + Mix_GetError());
            continue;
        }
        audio->chunks_.emplace(clip, std::move(chunk));
    }
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    // Left to the member's own destruction, the chunks would be freed only after the mixer had
    // closed.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::VoiceId SdlAudio::play(const engine::SoundClip& clip, bool loop) {
    auto found = chunks_.find(clip.asset);
    if (found == chunks_.end()) {
        // Only the first insert of a name succeeds, so a missing clip is reported once however
        // often it is asked for.
        if (reported_.insert(clip.asset).second) {
            log_.warning("no sound named " + clip.asset);
        }
        return 0;
    }
    const int channel = Mix_PlayChannel(-1, found->second.get(), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return 0;  // every channel busy: this one-shot is dropped
    }
    const engine::VoiceId voice = next_++;
    channel_voice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlAudio::stop(engine::VoiceId voice) {
    for (std::size_t channel = 0; channel < channel_voice_.size(); ++channel) {
        if (voice != 0 && channel_voice_[channel] == voice) {
            Mix_HaltChannel(static_cast<int>(channel));
            channel_voice_[channel] = 0;
        }
    }
}

bool SdlAudio::playing(engine::VoiceId voice) const {
    for (std::size_t channel = 0; channel < channel_voice_.size(); ++channel) {
        if (voice != 0 && channel_voice_[channel] == voice) {
            // A voice stays in the table after its sound ends, so the mixer decides; it counts a
            // paused channel as playing.
            return Mix_Playing(static_cast<int>(channel)) != 0;
        }
    }
    return false;
}

void SdlAudio::set_paused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace platform::sdl
