#pragma once

#include <string_view>

#include "engine/component.h"

namespace menus {

// A menu panel that bounces in on x and y as it starts.
class Menu_PopUp_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Menu_PopUp_Script"; }
    void on_start() override;
};

}  // namespace menus
