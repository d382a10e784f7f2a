#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"
#include "ride/GameControllerScript.h"

namespace special {

// The SP countdown: shows the whole seconds left of the SP period and ends SP mode at the first
// frame step that finds its time already run out, then leaves. It is the only thing that ends
// SP mode; the heart ledger's clean-up of "sp_timer" waits for it.
class SP_Timer_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "SP_Timer_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    engine::ComponentHandle<engine::TextLabel> timerText;
    float totalTime = 60;
    std::int32_t seconds = 0;
    engine::ComponentHandle<ride::GameControllerScript> GameController;

  private:
    bool ended_ = false;
};

}  // namespace special
