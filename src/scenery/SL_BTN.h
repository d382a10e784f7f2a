#pragma once

#include "scenery/BarButton.h"

namespace scenery {

// The steam-train button: the child's train is replaced by another one.
class SL_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "SL_BTN"; }

    platform::SoundClip sl_kiteki;

  protected:
    const platform::SoundClip& tap_sound() const override { return sl_kiteki; }
    void act() override;
};

}  // namespace scenery
