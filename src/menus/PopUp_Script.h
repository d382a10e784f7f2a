#pragma once

#include <string_view>

#include "engine/component.h"

namespace menus {

// A popup that bounces in on x and y as it starts.
class PopUp_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "PopUp_Script"; }
    void on_start() override;
};

}  // namespace menus
