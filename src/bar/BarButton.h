#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bar/bar_rise.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace bar {

// What every button of the rising bar shares: it finds the ride, rises with the train's speed,
// leaves at the top, and answers one tap with its sound, its own event and its "used" look.
class BarButton : public engine::Component {
  public:
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    virtual void onClickAct();
    bool rises_while_standing() const { return has_floor(); }

    std::int32_t btn_on = 0;
    RiseSpeeds rise_speeds;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<engine::AudioSource> audioSource;

  protected:
    // Whether a standing train still lets the button rise at the slowest pace.
    virtual bool has_floor() const { return true; }
    virtual const engine::SoundClip& tap_sound() const = 0;
    // The button's own event, between its sound and its "used" look.
    virtual void act() = 0;
    virtual void visit_own_fields(engine::FieldVisitor& fields) { (void)fields; }

    ride::GameControllerScript* controller() const { return anotherScript.get(); }
    std::int32_t current_set() const;
    // Copies entry `index` of a per-set template list at the template's own position; an entry
    // the scene did not fill copies nothing.
    engine::ObjectHandle copy_for_set(const std::vector<std::string>& list, std::int32_t index);
    // Puts the child's train back to its normal size.
    void reset_train_scale();
};

}  // namespace bar
