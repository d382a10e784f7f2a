#pragma once

#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "hearts/heart_controller_Script.h"

namespace road {

// An acorn stays 16 seconds; a tap makes it sound and go, and its first tap may give a heart.
class donguri_tap final : public engine::Component {
  public:
    static constexpr int kHeartChance = 4;

    std::string_view type_name() const override { return "donguri_tap"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::SoundClip se;
    std::string heart_get;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    std::int32_t ikkai2 = 0;

  private:
    engine::Routine jikansa1();
    engine::Routine jikansa2();
};

}  // namespace road
