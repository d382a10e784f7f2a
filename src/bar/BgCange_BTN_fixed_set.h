#pragma once

#include <cstdint>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace bar {

// A developer's background button: with ForceTest it switches to the set bg_shitei, so each
// set can be reached on purpose. It stays where it is placed.
class BgCange_BTN_test final : public engine::Component {
  public:
    std::string_view type_name() const override { return "BgCange_BTN_test"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    void GetValue();
    void SetValue(std::int32_t value);
    void CallFunction_bg();
    void GetValue2();

    bool ForceTest = false;
    std::int32_t bg_shitei = 0;
    std::int32_t bg_variation = ride::kBackgroundSets;
    std::int32_t bg_serect = 0;
    std::int32_t btn_on = 0;
    float speed_densha = 3;
    engine::SoundClip horn;
    engine::ComponentHandle<ride::GameControllerScript> controller;
    engine::ComponentHandle<engine::AudioSource> audioSource;
};

}  // namespace bar
