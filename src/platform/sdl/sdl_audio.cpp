/*
 * Ties SDL's audio subsystem and one device to an object's lifetime: once opened and unpaused, the
 * device's callback pulls samples from the mixer until the destructor closes it.
 */
#include "platform/sdl/sdl_audio.h"

#include <cstdint>
#include <span>

namespace platform::sdl {

std::unique_ptr<SdlAudio> SdlAudio::open(const engine::AssetCatalog& assets, engine::Log& log,
                                         std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(assets, log));
    SDL_AudioSpec wanted{};
    wanted.freq = platform::Mixer::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = audio.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts from our format to the hardware's by itself.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    // With `device_` still 0 the destructor skips its clean-up, so the subsystem is released here.
    if (audio->device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts only now.
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        // Closing waits for a running callback, so `mixing_` outlives its last use.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::set_paused(bool paused) {
    mixing_.set_paused(paused);
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    // SDL counts bytes, the mixer samples: 2048 bytes make 1024 samples.
    static_cast<SdlAudio*>(self)->mixing_.render(
        std::span<std::int16_t>(samples, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

}  // namespace platform::sdl
