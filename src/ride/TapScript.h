#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "ride/GameControllerScript.h"

namespace ride {

// The master-controller lever: dragged up it brakes, down it powers, once per frame step.
class TapScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "TapScript"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void SetValue(std::int32_t value);
    void GetValue2();
    void CallFunction_Up_1();
    void CallFunction_Up_2();
    void CallFunction_Up_3();
    void CallFunction_Down_1();
    void CallFunction_Down_2();
    // A notch button's tap in master-controller mode: the lever to the middle of the next zone
    // toward power (+1) or toward the brake (-1); the last zone holds.
    void step_zone(int toward_power);

    // Replaced by the object's real height on the first frame step.
    float zahyou_y = 0.75f;
    float zahyou_x = 995;
    // How far the lever moves for a drag across the full window height.
    float speed = 10;
    engine::Vec3 preMousePos;
    float mascon_mode = 0;

  private:
    void Move();
    void set_height(float y);
    void call(void (GameControllerScript::*operation)());

    engine::ComponentHandle<GameControllerScript> controller_;
};

}  // namespace ride
