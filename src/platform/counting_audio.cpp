/*
 * Tallies each play, then returns the voice id of the inner mixer unchanged.
 */
#include "platform/counting_audio.h"

namespace platform {

engine::VoiceId CountingAudio::play(const engine::SoundClip& clip, bool loop) {
    ++counts_[clip.label.empty() ? clip.asset : clip.label];
    return inner_.play(clip, loop);
}

}  // namespace platform
