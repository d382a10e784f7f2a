#pragma once

#include <cstdint>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace road {

// The tram, tagged "tram": it drives left relative to the road, a little slower once it is as
// far left as x 2 until it is back at x 5, so at a middling train speed it keeps pace beside the
// train. A tap makes it hop.
class tram_tap final : public engine::Component {
  public:
    static constexpr float kRestY = -2.65f;
    static constexpr float kHopY = -2.35f;

    std::string_view type_name() const override { return "tram_tap"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::SoundClip se;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript;
    float speed_densha = 0;
    float fb_02_speed = 1.8f;
    float fb_02_speed_ac = 0;
    std::int32_t migi_idou = 0;
    float speed_1 = 5.7f;
    float speed_2 = 4.5f;

  private:
    engine::Routine jikansa();
};

}  // namespace road
