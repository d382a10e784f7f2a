#pragma once

#include <string_view>

#include "menus/SET_menu.h"

namespace menus {

// The title's gear: the same menu opening, with a bigger first bounce.
class SET_menu_Title final : public SET_menu {
  public:
    std::string_view type_name() const override { return "SET_menu_Title"; }

  protected:
    engine::Vec3 bounce_from() const override { return {0.8f, 0.8f, 0}; }
};

}  // namespace menus
