#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {

// Puts the title name and then the start button on the title's canvas, in the device's language.
class Title_controller_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Title_controller_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::string title_name_j;
    std::string title_name_e;
    std::string start_btn_j;
    std::string start_btn_e;
    engine::ObjectHandle canvas;
};

}  // namespace shell
