/*
 * Specialises NotchButton for one direction: toward_power answers -1, and CallFunction holds this
 * button's own action.
 */
#pragma once

#include "ride/NotchButton.h"

namespace ride {

// The speed-down notch button.
class speed_con_down_BTN final : public NotchButton {
  public:
    std::string_view type_name() const override { return "speed_con_down_BTN"; }
    void CallFunction() override;
    int toward_power() const override { return -1; }
};

}  // namespace ride
