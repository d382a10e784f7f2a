#pragma once

#include <string>

#include "engine/component.h"

namespace bar {

// Places the no-advertising offer button at the start of the ride, when the scene asks for it.
class Btn_controller_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Btn_controller_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    bool sell_btn_on = false;
    std::string koukokunashiBtn_j;
    std::string koukokunashiBtn_e;
    engine::ObjectHandle canvas;
};

}  // namespace bar
