/*
 * Tallies a play by name, then forwards it and returns the inner mixer's voice.
 */
#include "platform/counting_audio.h"

namespace platform {

engine::VoiceId CountingAudio::play(const engine::SoundClip& clip, bool loop, float gain) {
    ++counts_[clip.label.empty() ? clip.asset : clip.label];
    return inner_.play(clip, loop, gain);
}

}  // namespace platform
