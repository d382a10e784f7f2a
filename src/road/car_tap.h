#pragma once

#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "hearts/heart_controller_Script.h"

namespace road {

// A car hops and sounds when tapped; its first tap may give a heart.
class car_tap final : public engine::Component {
  public:
    static constexpr int kHeartChance = 12;  // one in this many first taps

    std::string_view type_name() const override { return "car_tap"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::SoundClip se;
    std::string heart_get;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    std::int32_t ikkai2 = 0;

  private:
    engine::Routine jikansa();
};

}  // namespace road
