#pragma once

#include "bar/BarButton.h"

namespace bar {

// The steam-train button: the child's train is replaced by another one.
class SL_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "SL_BTN"; }

    engine::SoundClip sl_kiteki;

  protected:
    const engine::SoundClip& tap_sound() const override { return sl_kiteki; }
    void act() override;
};

}  // namespace bar
