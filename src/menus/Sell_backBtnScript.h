#pragma once

#include <string_view>

#include "engine/component.h"

namespace menus {

// The sell panel's back button: sends the panel back out of view.
class Sell_backBtnScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Sell_backBtnScript"; }

    void onClickAct();
};

}  // namespace menus
