#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"

namespace road {

// The dinosaur of the far landscape, tagged "tyrano": it walks left at its own pace whatever the
// train does, and after leaving waits 100 to 199 seconds before it walks in again from the right.
// It is always the same object.
class tyrano_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "tyrano_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::string tyrano;
    float speed_densha = 0;  // never follows the train
    float fb_02_speed = 1.8f;
    float fb_02_speed_ac = 1;
    float ichi_y_0 = 1.39f, ichi_z_0 = 48;
    std::int32_t ikkai = 0;
    std::int32_t machijikan = 0;

  private:
    static constexpr float kOwnSpeed = -5;

    engine::Routine jikansa1();
};

}  // namespace road
