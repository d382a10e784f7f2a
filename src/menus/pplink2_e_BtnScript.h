#pragma once

#include <string_view>

#include "menus/OutsidePageButton.h"

namespace menus {

// The ad network's privacy page, in English.
class pplink2_e_BtnScript final : public OutsidePageButton {
  public:
    pplink2_e_BtnScript() : OutsidePageButton("bundled:ads.html") {}
    std::string_view type_name() const override { return "pplink2_e_BtnScript"; }
};

}  // namespace menus
