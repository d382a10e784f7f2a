#pragma once

#include <string_view>

#include "engine/component.h"

namespace menus {

// The no-advert offer's button: brings the sell panel forward into view.
class Sell_BtnScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Sell_BtnScript"; }

    void onClickAct();
};

}  // namespace menus
