#pragma once

#include <cstdint>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "road/TwoLaneStream.h"

namespace road {

// The emergency line on "KinkyuObject": one emergency vehicle, tagged "kinkyu", on the two lanes
// of a car stream. A tap sends it on its emergency run, faster, until it leaves the screen.
class kinkyu_Script final : public TwoLaneStream {
  public:
    kinkyu_Script();
    std::string_view type_name() const override { return "kinkyu_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // Plays the sound of the vehicle now on the road; an index without a clip plays nothing.
    void tap_audio();
    std::int32_t& Tap_kinkyu() { return tap_kinkyu; }

    float fb_02_speed_ac_3 = 1;
    float fb_02_speed_ac_4 = 1;
    std::int32_t tap_kinkyu = 0;
    engine::SoundClip se0, se1, se2;
    engine::ComponentHandle<engine::AudioSource> audioSource;

  private:
    void set_steps(float dt) override;
    float left_step() const override { return tap_kinkyu != 0 ? fb_02_speed_ac_3 : fb_02_speed_ac; }
    float right_step() const override {
        return tap_kinkyu != 0 ? fb_02_speed_ac_4 : fb_02_speed_ac_2;
    }
    void on_leaving() override { tap_kinkyu = 0; }
    // A vehicle carried off the right edge is replaced at once, with no wait to clear the run.
    void on_new_vehicle() override { tap_kinkyu = 0; }
};

}  // namespace road
