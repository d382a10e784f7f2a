#pragma once

#include <cstdint>

#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace ride {

// The background sweep: it moves in with the near layer and rebuilds the landscape in the new
// set as it reaches the middle of the screen.
class BgCangeScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "BgCangeScript"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void GetValue();
    void SetValue(std::int32_t value);
    void CallFunction_bg2();

    float speed_densha = 0;
    float fb01_speed = 1.6f;
    float fb01speed_ac = 0;
    std::int32_t jikkou = 0;
    engine::ComponentHandle<GameControllerScript> controller;

  private:
    // Two sweeps reaching the middle in one frame would both rebuild while the old pieces are
    // still found by their tags, leaving two pieces per tag; the second one skips its rebuild,
    // which would have used the same set.
    bool rebuilt_by_another_this_frame() const;

    std::uint64_t rebuilt_in_frame_ = 0;
};

}  // namespace ride
