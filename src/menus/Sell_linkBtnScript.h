#pragma once

#include <string_view>

#include "menus/OutsidePageButton.h"

namespace menus {

// The sell panel's store link: the store page, and the panel goes back out of view.
class Sell_linkBtnScript final : public OutsidePageButton {
  public:
    Sell_linkBtnScript() : OutsidePageButton("bundled:about.html") {}
    std::string_view type_name() const override { return "Sell_linkBtnScript"; }

    void onClickAct() override;
};

}  // namespace menus
