#pragma once

#include <string_view>

#include "engine/component.h"

namespace menus {

// Closes the how-to page without a sound.
class tap_close_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "tap_close_Script"; }

    void onClickAct();
};

}  // namespace menus
