#pragma once

#include <string_view>

#include "engine/component.h"

namespace special {

// Takes a freight train across the scene and frees the freight button once it has left, for
// templates that carry no tap component of their own; with one (`fg_tap`) it stands aside.
class FreightCrossing final : public engine::Component {
  public:
    static constexpr float kStep = -0.2f;  // per frame step, as the freight train counts
    static constexpr float kGoneX = -46;

    std::string_view type_name() const override { return "FreightCrossing"; }
    void on_start() override;
    void on_frame(float dt) override;

  private:
    bool stand_aside_ = false;
};

}  // namespace special
