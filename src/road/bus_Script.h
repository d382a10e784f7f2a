#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "ride/GameControllerScript.h"
#include "road/road_names.h"

namespace road {

// The bus line on "BusObject": one bus, tagged "bus", drives left in its lane; after it has left
// on the left a new one comes from x 39 some seconds later. While it stands at the bus stop it
// only travels with the road, its animation paused.
class bus_Script final : public engine::Component {
  public:
    static constexpr std::int32_t kDriving = 0;
    static constexpr std::int32_t kStanding = 2;
    // A bus carried beyond this by a fast road is put back just inside it, off screen.
    static constexpr float kHoldBeyond = 40;
    static constexpr float kHoldAt = 39;

    std::string_view type_name() const override { return "bus_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::int32_t& Tomaru() { return tomaru; }

    std::vector<std::string> car;
    std::int32_t car_variation = kBusKinds;
    std::int32_t car_shitei = 0;
    float speed_densha = 0;
    float fb_02_speed = 1.8f;
    float fb_02_speed_ac = 1;
    std::int32_t ikkai = 0;
    std::int32_t machijikan = 0;
    float ichi_y_0 = -3.23f, ichi_z_0 = 7;
    float ichi_y_1 = -3.23f, ichi_z_1 = 7;
    std::int32_t tomaru = kDriving;
    float bus = 0;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;

  private:
    static constexpr float kOwnSpeed = -8.3f;

    engine::Routine jikansa1();
    void place_new(float x);
};

}  // namespace road
