#pragma once

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"

namespace road {

// The UFO's burst: bangs once as it appears. The burst removes itself when its animation ends.
class bakuha_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "bakuha_Script"; }
    void on_start() override;

    engine::SoundClip se;
};

}  // namespace road
