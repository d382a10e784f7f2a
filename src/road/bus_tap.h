#pragma once

#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/math.h"
#include "hearts/heart_controller_Script.h"
#include "ride/GameControllerScript.h"
#include "road/bus_Script.h"

namespace road {

// A tap on the bus asks it to stop: the stop-request sign shows, the bus stop starts to travel
// with the road toward the bus, and where the two meet the bus halts; both ride off to the right
// together and the stop returns to its place. The stop is one object for every bus there is.
class bus_tap final : public engine::Component {
  public:
    static constexpr int kHeartChance = 10;
    static constexpr std::int32_t kRequested = 1;
    static constexpr std::int32_t kStanding = 2;
    static constexpr engine::Vec3 kStopHome{-16.3f, -3.27f, 5};
    static constexpr engine::Vec3 kSignAt{0, 0, 5};

    std::string_view type_name() const override { return "bus_tap"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<bus_Script> anotherScript;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript2;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript3;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    std::string heart_get;
    std::string BusStop;
    std::string BusStopBtn;
    engine::SoundClip se;
    std::int32_t tomaru = 0;
    std::int32_t ikkai = 0;
    float bus = 0;
    float bus_stop = 0;
    float bus_ichi = 0;
    float stop_ichi = 0;
    float speed_densha = 0;
    float fb02_speed = 1.8f;
    float fb02speed_ac = 0;

  private:
    // Brings the one bus stop to its place, copying it only when there is none yet.
    void place_stop();
    engine::Routine jikansa();
};

}  // namespace road
