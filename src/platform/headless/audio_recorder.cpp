/*
 * Turns elapsed game time into mixed blocks of sound and appends them to a WAV file.
 */
#include "platform/headless/audio_recorder.h"

namespace platform {

std::unique_ptr<AudioRecorder> AudioRecorder::open(const std::filesystem::path& file,
                                                   const engine::AssetCatalog& assets,
                                                   engine::Log& log, std::string& error) {
    std::unique_ptr<WavWriter> writer = WavWriter::open(file, Mixer::kRate, error);
    if (!writer) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AudioRecorder>(new AudioRecorder(std::move(writer), assets, log));
}

void AudioRecorder::elapse(double seconds) {
    // A step shorter than a frame may give an empty block; the clock carries the fraction over.
    block_.resize(static_cast<std::size_t>(clock_.advance(seconds)));
    mixing_.render(block_);
    writer_->write(block_);
}

}  // namespace platform
