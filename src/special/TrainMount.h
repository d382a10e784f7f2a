#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace special {

// Keeps its object on the child's train (tagged "densha_0") at a point of the train's body, in
// front of it and scaled with it, so that it stays put on the train as it surges, grows or is
// replaced.
class TrainMount final : public engine::Component {
  public:
    TrainMount(engine::Vec3 at_on_train, float relative_scale)
        : at(at_on_train), scale(relative_scale) {}

    std::string_view type_name() const override { return "TrainMount"; }
    void on_start() override { follow(); }
    void on_frame(float dt) override;

    // In the train's own units; z is added to the train's depth.
    engine::Vec3 at;
    // The object's scale over the train's.
    float scale;

  private:
    void follow();
};

}  // namespace special
