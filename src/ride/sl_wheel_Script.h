#pragma once

#include "engine/animator.h"
#include "engine/component.h"

namespace ride {

// Lets the wheels and rods below a train follow the playback speed the controller sets on the
// train's own animation, so they stand still while the train stands.
class sl_wheel_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "sl_wheel_Script"; }
    void on_frame(float dt) override;
};

}  // namespace ride
