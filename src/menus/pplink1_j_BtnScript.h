#pragma once

#include <string_view>

#include "menus/OutsidePageButton.h"

namespace menus {

// The advertising-technologies page, in Japanese.
class pplink1_j_BtnScript final : public OutsidePageButton {
  public:
    pplink1_j_BtnScript() : OutsidePageButton("bundled:ads.html") {}
    std::string_view type_name() const override { return "pplink1_j_BtnScript"; }
};

}  // namespace menus
