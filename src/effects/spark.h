#pragma once

#include "engine/component.h"

namespace effects {

// Darts its object sideways and then removes it.
class spark final : public engine::Component {
  public:
    std::string_view type_name() const override { return "spark"; }
    void on_create() override;
    void on_start() override;
};

}  // namespace effects
