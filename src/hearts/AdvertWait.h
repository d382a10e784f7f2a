#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class TimeLeftClock;
}  // namespace shell

namespace hearts {

class heart_controller_Script;

// On the waiting popup: how long until the advert of the entry that opened it is offered
// again, on the popup's clock. Entry 1 is the heart "+" button's; the openers of entry 2 say so.
class AdvertWait final : public engine::Component {
  public:
    std::string_view type_name() const override { return "AdvertWait"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::int32_t entry = 1;
    engine::ComponentHandle<shell::TimeLeftClock> clock;
    engine::ComponentHandle<heart_controller_Script> ledger;
};

}  // namespace hearts
