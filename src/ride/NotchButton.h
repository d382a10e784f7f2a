#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"
#include "ride/TapScript.h"

namespace ride {

// What the two notch buttons share: a click plays the button's sound, bounces it, steps the
// controller's notch count one way (CallFunction), which does not feed the speed, and moves the
// lever one zone the same way, which does.
class NotchButton : public engine::Component {
  public:
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    virtual void CallFunction() = 0;
    // +1 toward power, -1 toward the brake.
    virtual int toward_power() const = 0;
    std::int32_t& Btn_on() { return btn_on; }

    engine::SoundClip se;
    std::int32_t btn_on = 0;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<engine::AudioSource> audioSource;

  protected:
    engine::ComponentHandle<GameControllerScript> controller_;

  private:
    engine::ComponentHandle<TapScript> lever_;
};

}  // namespace ride
