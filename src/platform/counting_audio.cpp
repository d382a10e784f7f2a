#include "platform/counting_audio.h"

namespace platform {

VoiceId CountingAudio::play(const SoundClip& clip, bool loop) {
    ++counts_[clip.label.empty() ? clip.asset : clip.label];
    return inner_.play(clip, loop);
}

}  // namespace platform
