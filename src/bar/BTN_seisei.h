#pragma once

#include <cstdint>

#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace bar {

// Rides on one button of the column and orders the next column once it has risen above y = 1.
class BTN_seisei final : public engine::Component {
  public:
    std::string_view type_name() const override { return "BTN_seisei"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::int32_t btn_on = 0;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;
};

}  // namespace bar
