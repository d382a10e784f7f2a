#pragma once

#include "bar/BarButton.h"

namespace bar {

// The child's train surges forward, as fast as a maglev. It rises only while the train moves.
class Linear_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "Linear_BTN"; }

    engine::SoundClip se;

  protected:
    bool has_floor() const override { return false; }
    const engine::SoundClip& tap_sound() const override { return se; }
    void act() override;
};

}  // namespace bar
