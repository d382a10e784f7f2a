#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "platform/frame_clock.h"
#include "platform/mixing_audio.h"
#include "platform/wav_file.h"

namespace engine {
class AssetCatalog;
class Log;
}  // namespace engine

namespace platform {

// The game's sound without a sound card: the desktop's mixer, rendered step by step as the game's
// clock moves on, written to a WAV file, so that tests and people can hear and measure a run.
class AudioRecorder final : public engine::Audio {
  public:
    // On failure returns nothing and says why in `error`.
    static std::unique_ptr<AudioRecorder> open(const std::filesystem::path& file,
                                               const engine::AssetCatalog& assets, engine::Log& log,
                                               std::string& error);

    engine::VoiceId play(const engine::SoundClip& clip, bool loop, float gain) override {
        return mixing_.play(clip, loop, gain);
    }
    void stop(engine::VoiceId voice) override { mixing_.stop(voice); }
    bool playing(engine::VoiceId voice) const override { return mixing_.playing(voice); }
    // Time spent hidden is not stepped, so it is not recorded either.
    void set_paused(bool paused) override { mixing_.set_paused(paused); }
    void elapse(double seconds) override;

    // Finishes the file; false when it could not be written whole.
    bool close() { return writer_->close(); }

  private:
    AudioRecorder(std::unique_ptr<WavWriter> writer, const engine::AssetCatalog& assets,
                  engine::Log& log)
        : writer_(std::move(writer)), mixing_(assets, log) {}

    std::unique_ptr<WavWriter> writer_;
    MixingAudio mixing_;
    FrameClock clock_{Mixer::kRate};
    ClipSamples block_;
};

}  // namespace platform
