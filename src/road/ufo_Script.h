#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"

namespace road {

// The UFO line on "UFOObject": first after 100 seconds and then every 150 a UFO, tagged "ufo",
// appears in the sky, wanders by random steps and leaves after 8 seconds.
class ufo_Script final : public engine::Component {
  public:
    static constexpr float kFirstVisit = 100;
    static constexpr float kEvery = 150;

    std::string_view type_name() const override { return "ufo_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void SpawnBall();
    std::int32_t& Ikkai() { return ikkai; }

    std::string UFO;
    float ichi_y_1 = 3.28f, ichi_z_1 = 27;
    std::int32_t machijikan = 8;
    std::int32_t ikkai = 1;  // 1: no UFO wanders
    float xidou = 0;
    float yidou_0 = 0;

  private:
    engine::Routine jikansa();
};

}  // namespace road
