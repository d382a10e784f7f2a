#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace ride {

// The speed-down notch button: steps the controller's notch count, which does not feed the speed.
class speed_con_down_BTN final : public engine::Component {
  public:
    std::string_view type_name() const override { return "speed_con_down_BTN"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    void CallFunction();
    std::int32_t& Btn_on() { return btn_on; }

    platform::SoundClip se;
    std::int32_t btn_on = 0;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<engine::AudioSource> audioSource;

  private:
    engine::ComponentHandle<GameControllerScript> controller_;
};

}  // namespace ride
