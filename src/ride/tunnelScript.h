#pragma once

#include <cstdint>

#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace ride {

// A tunnel travelling with the near layer fb01; once well past the train it ends the transition.
class tunnelScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "tunnelScript"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void GetValue();
    void SetValue(std::int32_t value);

    float speed_densha = 0;
    float fb01_speed = 1.6f;
    float fb01speed_ac = 1;
    engine::ComponentHandle<GameControllerScript> controller;
};

}  // namespace ride
