#pragma once

#include <cstdint>

#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace ride {

// The station the ride starts at: the train leaves it 2 s after the first frame step.
class Eki_Start_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Eki_Start_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void GetValue();
    void CallFunction_Eki_Start();

    float speed_densha = 0;
    float bg00_speed = 1.4f;
    float bg00speed_ac = 1;
    float ekisha_x = 0;
    std::int32_t teishi = 0;
    std::int32_t hassha_ikkai = 0;

  private:
    engine::Routine densha_start();

    engine::ComponentHandle<GameControllerScript> controller_;
};

}  // namespace ride
