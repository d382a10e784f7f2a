#pragma once

#include "bar/BarButton.h"

namespace bar {

// The steam whistle: its sound is the whole event.
class keiteki_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "keiteki_BTN"; }

    engine::SoundClip sl_kiteki;

  protected:
    const engine::SoundClip& tap_sound() const override { return sl_kiteki; }
    void act() override {}
};

}  // namespace bar
