#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bar/BarButton.h"

namespace bar {

// Drops the roadside item of the background set shown at the moment of the tap.
class Item_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "Item_BTN"; }
    void on_frame(float dt) override;

    std::vector<std::string> bg_kirikae;  // one template per background set
    engine::SoundClip kirakirarinn;
    std::int32_t Bg_serect = 0;

  protected:
    const engine::SoundClip& tap_sound() const override { return kirakirarinn; }
    void act() override;
    void visit_own_fields(engine::FieldVisitor& fields) override;
};

}  // namespace bar
