#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace ride {

// What the two notch buttons share: a click plays the button's sound, bounces it and steps the
// controller's notch count one way (CallFunction), which does not feed the speed.
class NotchButton : public engine::Component {
  public:
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    virtual void CallFunction() = 0;
    std::int32_t& Btn_on() { return btn_on; }

    engine::SoundClip se;
    std::int32_t btn_on = 0;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<engine::AudioSource> audioSource;

  protected:
    engine::ComponentHandle<GameControllerScript> controller_;
};

}  // namespace ride
