#pragma once

#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "hearts/heart_controller_Script.h"

namespace road {

// The dinosaur roars as it walks in at the right edge and answers every tap with a sound; its
// first tap ever gives a heart.
class tyrano_tap final : public engine::Component {
  public:
    std::string_view type_name() const override { return "tyrano_tap"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::SoundClip se;   // the roar on entering
    engine::SoundClip se2;  // the answer to a tap
    std::string heart_get;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    std::int32_t ikkai = 0;
    std::int32_t ikkai2 = 0;

  private:
    engine::Routine jikansa();
};

}  // namespace road
