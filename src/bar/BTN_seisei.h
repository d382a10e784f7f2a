#pragma once

#include <cstdint>

#include "bar/bar_rise.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace bar {

// Rides on one main-lane button of the column, which rises even while the train stands, and
// orders the next column once it has passed trigger_y. The back-track lane stands while the train
// stands; the new column's buttons in that lane are put back by what it fell behind, so each lane
// joins the old column at one spacing.
class BTN_seisei final : public engine::Component {
  public:
    std::string_view type_name() const override { return "BTN_seisei"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::int32_t btn_on = 0;
    float trigger_y = 1;
    float side_lane_lag = 0;  // how far the back-track lane has fallen behind this lane
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;

  private:
    void hold_back_new_side_lane(std::uint64_t newer_than);
    RiseSpeeds speeds_;
};

}  // namespace bar
