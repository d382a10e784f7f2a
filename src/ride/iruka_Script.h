#pragma once

#include "engine/component.h"

namespace ride {

// A dolphin that swims across the sea in leaps and leaves the scene past the edge.
class iruka_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "iruka_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    float speed = 1.6f;  // world units per second, to the right
    float leap_height = 1.2f;
    float leap_time = 1.4f;  // seconds per leap
    float end_x = 16;

    float sea_y = 0;  // the water line, taken from the start position
    float leap_clock = 0;
};

}  // namespace ride
