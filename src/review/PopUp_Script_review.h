#pragma once

#include <string_view>

#include "engine/component.h"

namespace review {

// Makes the rating popup bounce in as it appears.
class PopUp_Script_review final : public engine::Component {
  public:
    std::string_view type_name() const override { return "PopUp_Script_review"; }
    void on_create() override;
};

}  // namespace review
