#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace menus {

// The support menu's settings entry: the parents' page, behind the gate, in place of the menu.
class Parents_btn_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Parents_btn_Script"; }
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    std::string parents_page_j = "parents_page_j";
    std::string parents_page_e = "parents_page_e";
};

}  // namespace menus
