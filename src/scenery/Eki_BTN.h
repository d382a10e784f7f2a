#pragma once

#include <string>

#include "scenery/BarButton.h"

namespace scenery {

// Calls up a station: it comes in from the left, off screen, and its gauge shows how near it is.
class Eki_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "Eki_BTN"; }

    std::string Ekisha;   // the station
    std::string Ekigage;  // its first gauge picture
    platform::SoundClip pinpon;
    engine::ObjectHandle canvas;

  protected:
    const platform::SoundClip& tap_sound() const override { return pinpon; }
    void act() override;
};

}  // namespace scenery
