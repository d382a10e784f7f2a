#include "platform/mixing_audio.h"

#include <algorithm>

namespace platform {
namespace {

// A clip nothing has played for this long is read again when next asked for.
constexpr std::int64_t kIdleFrames = 30 * Mixer::kRate;

}  // namespace

MixingAudio::MixingAudio(const engine::AssetCatalog& assets, engine::Log& log)
    : bank_(assets, Mixer::kRate, log) {}

engine::VoiceId MixingAudio::play(const engine::SoundClip& clip, bool loop, float gain) {
    std::int64_t now = 0;
    {
        std::lock_guard<std::mutex> hold(lock_);
        now = rendered_;
    }
    // Read outside the lock, so that the mix goes on while a clip is read for the first time.
    std::shared_ptr<const ClipSamples> samples = bank_.get(clip.asset, now);
    if (now - last_sweep_ >= Mixer::kRate) {
        bank_.release_idle(now, kIdleFrames);
        last_sweep_ = now;
    }
    if (!samples) {
        return 0;
    }
    std::lock_guard<std::mutex> hold(lock_);
    return mixer_.start(std::move(samples), loop, gain);
}

void MixingAudio::stop(engine::VoiceId voice) {
    std::lock_guard<std::mutex> hold(lock_);
    mixer_.stop(voice);
}

bool MixingAudio::playing(engine::VoiceId voice) const {
    std::lock_guard<std::mutex> hold(lock_);
    return mixer_.playing(voice);
}

void MixingAudio::set_paused(bool paused) {
    std::lock_guard<std::mutex> hold(lock_);
    paused_ = paused;
}

void MixingAudio::render(std::span<std::int16_t> out) {
    std::lock_guard<std::mutex> hold(lock_);
    if (paused_) {
        std::fill(out.begin(), out.end(), std::int16_t{0});
        return;
    }
    mixer_.render(out);
    rendered_ += static_cast<std::int64_t>(out.size());
}

}  // namespace platform
