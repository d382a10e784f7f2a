#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "ride/GameControllerScript.h"
#include "road/road_names.h"

namespace road {

// The work line on "WorkObject": one work vehicle, tagged "work", drives slowly right in the
// back lane; once it has left on the right a fresh one starts at the left edge.
class work_Script final : public engine::Component {
  public:
    static constexpr int kVehicles = kWorkKinds;

    std::string_view type_name() const override { return "work_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // Plays the sound of the vehicle now on the road; an index without a clip plays nothing.
    void tap_audio();

    std::vector<std::string> car;
    std::int32_t car_variation = kVehicles;
    std::int32_t car_shitei = 0;
    float speed_densha = 0;
    float fb_02_speed = 1.8f;
    float fb_02_speed_ac = 1;
    std::int32_t ikkai = 0;
    std::int32_t machijikan = 0;
    float ichi_y_1 = -2.05f, ichi_z_1 = 20;
    // se0 to se9, one per vehicle template.
    std::array<engine::SoundClip, kVehicles> se;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;

  private:
    static constexpr float kOwnSpeed = 2;

    engine::Routine jikansa2();
    void place_new(float x);
};

}  // namespace road
