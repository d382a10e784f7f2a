#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "ride/GameControllerScript.h"

namespace road {

// The tram line on "TramObject": now and then a tram comes in from the side the road will carry
// it in from (the right while the train is slow, the left while it is fast) and is taken away
// once it has left the screen. Only one tram is ever out.
class tram_Script final : public engine::Component {
  public:
    static constexpr float kFirstWait = 45;
    static constexpr std::int32_t kShortestWait = 60;
    static constexpr std::int32_t kLongestWait = 120;  // exclusive
    static constexpr float kGoneBeyond = 25;

    std::string_view type_name() const override { return "tram_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::string tram;
    float ichi_y_1 = -2.65f, ichi_z_1 = 16.5f;
    std::int32_t machijikan = 0;  // seconds until the next tram
    std::int32_t ikkai = 0;       // 1 while a tram is out
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;

  private:
    engine::Routine jikansa(double seconds);
    void send();
};

}  // namespace road
