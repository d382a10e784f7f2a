#pragma once

#include "engine/component.h"

namespace ride {

// A jet crossing the sky of the town and coast sets; it leaves the scene once past the edge.
class jet_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "jet_Script"; }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    float speed = 2.5f;   // world units per second, to the right
    float climb = 0.12f;  // world units per second, upward
    float end_x = 16;
};

}  // namespace ride
