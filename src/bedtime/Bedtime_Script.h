#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "ride/GameControllerScript.h"
#include "shell/play_time.h"

namespace bedtime {

// The ride's bedtime. While the ride is shown it counts the day's play time; when the parents'
// limit is reached the train stops at the next station (a station is called up if none is coming,
// and after a minute it stops wherever it is), then night falls over the ride and the train sleeps
// in its shed, and no tap starts it again. When a parent grants more time it wakes and leaves with
// a bell. A ride that starts after the day's time is over starts asleep.
class Bedtime_Script final : public engine::Component {
  public:
    // Seconds of play between two saves of the day's count; a focus loss or the scene's end saves
    // at once too.
    static constexpr float kKeepEvery = 30;
    static constexpr float kCheckEvery = 1;
    static constexpr float kLongestWaitForStation = 60;
    static constexpr engine::Vec3 kStationAt{-80, -1.708f, 37};
    // Where the station stops the train, and beyond which it has gone by.
    static constexpr float kPlatformX = 2;
    static constexpr float kGoneX = 30;

    std::string_view type_name() const override { return "Bedtime_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void on_focus(bool focused) override;
    void on_destroy() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // "playing", "to_station" (time is up, the train heads for a station) or "asleep".
    std::string state = "playing";
    float played_seconds = 0;
    float waited_for_station = 0;
    // Templates: the night laid over the ride, and the station called up at bedtime.
    std::string night;
    std::string station;

  private:
    void check_time();
    void head_for_station();
    void fall_asleep(bool at_once);
    void wake();
    void hold_still();
    bool at_the_platform() const;
    void keep();

    shell::PlayToday today_;
    float since_kept_ = 0;
    float since_checked_ = 0;
    engine::ComponentHandle<ride::GameControllerScript> controller_;
    engine::ObjectHandle next_station_;
    engine::ObjectHandle night_;
    engine::ObjectHandle sleeping_train_;
};

}  // namespace bedtime
