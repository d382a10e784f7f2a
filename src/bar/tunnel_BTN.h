#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bar/BarButton.h"

namespace bar {

// Drops the tunnel of the current background set and marks a transition as under way.
class tunnel_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "tunnel_BTN"; }

    std::vector<std::string> bg_kirikae;  // one tunnel per background set
    engine::SoundClip kirakirarinn;
    std::int32_t Bg_serect = 0;

  protected:
    const engine::SoundClip& tap_sound() const override { return kirakirarinn; }
    void act() override;
    void visit_own_fields(engine::FieldVisitor& fields) override;
};

}  // namespace bar
