/*
 * Holds a handle to a panel that a tap makes active; nothing here hides it again.
 */
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace menus {

// Shows the caution panel.
class menu_btn final : public engine::Component {
  public:
    std::string_view type_name() const override { return "menu_btn"; }
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ObjectHandle ChuuiObj;
};

}  // namespace menus
