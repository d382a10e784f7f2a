#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bar/BarButton.h"

namespace bar {

// Drops the level crossing of the background set shown at the moment of the tap.
class Fumikiri_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "Fumikiri_BTN"; }
    void on_frame(float dt) override;

    std::vector<std::string> bg_kirikae;  // one template per background set
    engine::SoundClip kankan;
    std::int32_t Bg_serect = 0;

  protected:
    const engine::SoundClip& tap_sound() const override { return kankan; }
    void act() override;
    void visit_own_fields(engine::FieldVisitor& fields) override;
};

}  // namespace bar
