#pragma once

#include "scenery/BarButton.h"

namespace scenery {

// The child's train surges forward, as fast as a maglev. It rises only while the train moves.
class Linear_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "Linear_BTN"; }

    platform::SoundClip se;

  protected:
    bool has_floor() const override { return false; }
    const platform::SoundClip& tap_sound() const override { return se; }
    void act() override;
};

}  // namespace scenery
