#pragma once

#include "bar/BarButton.h"

namespace bar {

// A commuter train comes along the back track at once. It rises only while the train moves.
class zairaisen_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "zairaisen_BTN"; }

    engine::SoundClip se;

  protected:
    bool has_floor() const override { return false; }
    const engine::SoundClip& tap_sound() const override { return se; }
    void act() override;
};

}  // namespace bar
