#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace road {

// The bought freight train: it crosses by a fixed step per frame step, hops and sounds when
// tapped, and once past x -46 lets its button send the next one and goes.
class fg_tap final : public engine::Component {
  public:
    static constexpr float kStep = -0.2f;  // per frame step, not scaled by the frame time
    static constexpr float kGoneBelow = -46;

    std::string_view type_name() const override { return "fg_tap"; }
    void on_start() override;
    void on_frame(float dt) override;

    void onClickAct();

    engine::SoundClip se;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    // The freight item button ("sp_Freight_BTN" on the object tagged "sp_btn_FG").
    engine::ComponentHandle<engine::Component> anotherScript;

  private:
    engine::Routine jikansa();
};

}  // namespace road
