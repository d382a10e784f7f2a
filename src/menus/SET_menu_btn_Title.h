#pragma once

#include <string_view>

#include "menus/SET_menu_btn.h"

namespace menus {

// The link entries of the title's support menu, the same four handlers.
class SET_menu_btn_Title final : public SET_menu_btn {
  public:
    std::string_view type_name() const override { return "SET_menu_btn_Title"; }
};

}  // namespace menus
