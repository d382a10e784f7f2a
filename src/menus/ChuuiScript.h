#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace menus {

// The caution panel: a tap anywhere on it puts it away.
class ChuuiScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "ChuuiScript"; }
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ObjectHandle ChuuiObj;
};

}  // namespace menus
