#pragma once

#include <string_view>

#include "menus/OutsidePageButton.h"

namespace menus {

// The advertising-technologies page, in English.
class pplink1_e_BtnScript final : public OutsidePageButton {
  public:
    pplink1_e_BtnScript() : OutsidePageButton("bundled:ads.html") {}
    std::string_view type_name() const override { return "pplink1_e_BtnScript"; }
};

}  // namespace menus
