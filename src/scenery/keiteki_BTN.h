#pragma once

#include "scenery/BarButton.h"

namespace scenery {

// The steam whistle: its sound is the whole event.
class keiteki_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "keiteki_BTN"; }

    platform::SoundClip sl_kiteki;

  protected:
    const platform::SoundClip& tap_sound() const override { return sl_kiteki; }
    void act() override {}
};

}  // namespace scenery
