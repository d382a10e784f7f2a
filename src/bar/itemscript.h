#pragma once

#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace bar {

// Carries a dropped scenery object along with the near foreground layer until it has passed.
class itemscript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "itemscript"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    float speed_densha = 0;
    float fb01_speed = 1.6f;
    float fb01speed_ac = 1;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;

  private:
    float ride_speed() const;
};

}  // namespace bar
