#pragma once

#include <cstdint>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "ride/GameControllerScript.h"

namespace ride {

// The train's own sound as it runs: a soft chuff whose beat follows the speed, silent while the
// train stands and hushed while the train is inside a tunnel.
class TrainChuff final : public engine::Component {
  public:
    // Chuffs a second for each unit of speed, and never more than a steady patter.
    static constexpr float kBeatsPerSpeed = 1.2f;
    static constexpr float kMostBeats = 8.0f;
    // Below this the train is standing, whatever the decay has left of its speed.
    static constexpr float kStanding = 0.05f;
    // Clips are mastered alike; a sound heard all ride long sits well under the others.
    static constexpr float kChuffGain = 0.35f;
    static constexpr float kTunnelGain = 0.3f;
    // Half a tunnel's width in world units (its picture is 6 units wide, shown at scale 2).
    static constexpr float kTunnelHalfWidth = 6.0f;

    std::string_view type_name() const override { return "TrainChuff"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    static float beats_per_second(float speed);

    engine::SoundClip chuff{"chuff", "chuff"};
    float speed_densha = 0;
    // How far the beat has come towards the next chuff, 0 to 1.
    float beat = 1;
    bool in_tunnel = false;
    std::int32_t chuffs = 0;

  private:
    bool train_in_tunnel() const;

    engine::ComponentHandle<GameControllerScript> controller_;
    engine::ComponentHandle<engine::AudioSource> audioSource_;
};

}  // namespace ride
