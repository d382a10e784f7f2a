#pragma once

#include <cstdint>

#include "bar/bar_rise.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace bar {

// The background button of the rising bar: one tap picks another background set and sends the
// sweep that will rebuild the landscape.
class BgCange_BTN final : public engine::Component {
  public:
    std::string_view type_name() const override { return "BgCange_BTN"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    void GetValue();
    void SetValue(std::int32_t value);
    void SetValue2(std::int32_t value);
    void CallFunction_bg();
    void GetValue2();

    std::int32_t bg_variation = 8;
    std::int32_t bg_serect = 0;
    std::int32_t bg_shitei = 0;
    std::int32_t btn_on = 0;
    engine::SoundClip horn;
    bar::RiseSpeeds rise_speeds;
    engine::ComponentHandle<ride::GameControllerScript> controller;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<engine::AudioSource> audioSource;

  private:
    void reset_train_scale();
};

}  // namespace bar
