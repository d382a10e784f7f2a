#pragma once

#include <string>

#include "bar/BarButton.h"

namespace bar {

// Calls up a station: it comes in from the left, off screen, and its gauge shows how near it is.
class Eki_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "Eki_BTN"; }

    std::string Ekisha;   // the station
    std::string Ekigage;  // its first gauge picture
    engine::SoundClip pinpon;
    engine::ObjectHandle canvas;

  protected:
    const engine::SoundClip& tap_sound() const override { return pinpon; }
    void act() override;
};

}  // namespace bar
