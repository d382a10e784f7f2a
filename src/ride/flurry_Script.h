#pragma once

#include "engine/component.h"

namespace ride {

// Falling petals or snowflakes: every child drifts down and sideways and comes back in at the
// top, so the overlay lasts until the background set changes.
class flurry_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "flurry_Script"; }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    float fall = 0.9f;   // world units per second
    float drift = 0.5f;  // world units per second, to the right
    float sway = 0.35f;  // amplitude of the side-to-side swing
    float top = 5.6f;
    float bottom = -5.6f;
    float half_width = 12;

  private:
    float clock_ = 0;
};

}  // namespace ride
