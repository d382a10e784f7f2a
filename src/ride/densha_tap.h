#pragma once

#include <cstdint>
#include <string>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "hearts/heart_controller_Script.h"

namespace ride {

// The child's train: pops in, hops when tapped, may give a heart on its first tap, and surges
// when an additive takes effect.
class densha_tap final : public engine::Component {
  public:
    static constexpr int kHeartChance = 20;  // one in this many first taps

    std::string_view type_name() const override { return "densha_tap"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    void boost_up();
    void CallFunction();

    engine::SoundClip se;
    std::string heart_get;
    std::int32_t ikkai2 = 0;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<hearts::heart_controller_Script> heart_controller;

  private:
    engine::Routine jikansa0();
    void log_completed() const;
};

}  // namespace ride
