#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace shell {

// Rides on a parental gate: what the gate lets through once a grown-up answered it, an outside
// address or a template placed under "Canvas" (the parents' page).
class GateTicket final : public engine::Component {
  public:
    std::string_view type_name() const override { return "GateTicket"; }
    void visit_fields(engine::FieldVisitor& fields) override;

    // Opens the address or places the template; the gate itself is removed by its owner.
    void let_through();

    std::string address;
    std::string then_template;
};

}  // namespace shell
