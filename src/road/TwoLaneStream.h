#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "ride/GameControllerScript.h"

namespace road {

// A road line that keeps one vehicle on the road: it drives left in the near lane, and once off
// screen comes back mirrored, driving right in the far lane; every turn brings a fresh vehicle.
// The car streams and the emergency line differ only in their tuning.
class TwoLaneStream : public engine::Component {
  public:
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::vector<std::string> car;
    std::int32_t car_variation = 0;
    std::int32_t car_shitei = 0;
    float speed_densha = 0;
    float fb_02_speed = 1.8f;
    float fb_02_speed_ac = 1;
    float fb_02_speed_ac_2 = 1;
    std::int32_t migi_idou = 0;
    std::int32_t ikkai = 0;
    std::int32_t machijikan = 0;
    float ichi_y_0 = 0, ichi_z_0 = 0;  // the far lane
    float ichi_y_1 = 0, ichi_z_1 = 0;  // the near lane
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;

  protected:
    struct Tuning {
        std::string_view tag;
        float far_y, far_z, near_y, near_z;
        float k_left, k_right;  // the vehicle's own driving speeds
        std::int32_t variation;
        std::int32_t longest_wait;     // exclusive, in whole seconds
        std::optional<float> first_x;  // none: where the line object stands
    };
    explicit TwoLaneStream(const Tuning& tuning);

    // This frame step's x steps, from the speed stored at the previous one.
    virtual void set_steps(float dt);
    virtual float left_step() const { return fb_02_speed_ac; }
    virtual float right_step() const { return fb_02_speed_ac_2; }
    // The vehicle has just left the screen; the wait for the next one follows.
    virtual void on_leaving() {}
    // A fresh vehicle takes the road, whichever way the last one went.
    virtual void on_new_vehicle() {}

    const Tuning& tuning() const { return tuning_; }

  private:
    engine::Routine jikansa1();
    engine::Routine jikansa2();
    void place_new(float x, float y, float z, bool mirrored);

    Tuning tuning_;
};

}  // namespace road
