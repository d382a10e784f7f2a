/*
 * Supplies the default address and leaves resolving and opening it to the base; the tap override
 * adds a log line.
 */
#pragma once

#include <string_view>

#include "menus/OutsidePageButton.h"

namespace menus {

// The maker's Japanese privacy policy.
class MiraboPplinkBtnScript final : public OutsidePageButton {
  public:
    MiraboPplinkBtnScript() : OutsidePageButton("bundled:privacy.html") {}
    std::string_view type_name() const override { return "MiraboPplinkBtnScript"; }

    void onClickAct() override;
};

}  // namespace menus
