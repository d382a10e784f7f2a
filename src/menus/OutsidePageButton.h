#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace menus {

// A button that opens one outside page, its address a setting of its own ("bundled:NAME" for a
// page shipped with the game). The way out goes through the parents' gate when they asked for it.
class OutsidePageButton : public engine::Component {
  public:
    explicit OutsidePageButton(std::string default_address) : address(std::move(default_address)) {}

    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    virtual void onClickAct();

    std::string address;
};

}  // namespace menus
