#pragma once

#include <cstdint>

#include "bar/BarButton.h"

namespace bar {

// The background button of the rising bar: one tap picks another background set and sends the
// sweep that will rebuild the landscape.
class BgCange_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "BgCange_BTN"; }

    void GetValue();
    void SetValue(std::int32_t value);
    void SetValue2(std::int32_t value);
    void CallFunction_bg();

    std::int32_t bg_variation = ride::kBackgroundSets;
    std::int32_t bg_serect = 0;
    std::int32_t bg_shitei = 0;
    engine::SoundClip horn;

  protected:
    const engine::SoundClip& tap_sound() const override { return horn; }
    void act() override;
    void visit_own_fields(engine::FieldVisitor& fields) override;
};

}  // namespace bar
