#pragma once

#include <string_view>

#include "menus/OutsidePageButton.h"

namespace menus {

// The ad network's privacy page, in Japanese.
class pplink2_j_BtnScript final : public OutsidePageButton {
  public:
    pplink2_j_BtnScript() : OutsidePageButton("bundled:ads.html") {}
    std::string_view type_name() const override { return "pplink2_j_BtnScript"; }
};

}  // namespace menus
