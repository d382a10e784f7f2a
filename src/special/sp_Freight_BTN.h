#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "hearts/heart_controller_Script.h"

namespace special {

// The freight item: each tap sends one of seven freight trains across the scene, one at a time,
// avoiding the one sent last. After its period it takes any freight train still running along.
class sp_Freight_BTN final : public engine::Component {
  public:
    static constexpr int kFreightTrains = 7;
    static constexpr engine::Vec3 kStart{16, -0.74f, 32.3f};

    std::string_view type_name() const override { return "sp_Freight_BTN"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    std::int32_t& Ikkai() { return ikkai; }
    void Addikkai() { ikkai = 0; }

    engine::ComponentHandle<engine::Animator> anim;
    std::array<std::string, kFreightTrains> Freight;
    engine::SoundClip pui{"pui", "pui"};
    engine::SoundClip se{"fuon", "se"};
    engine::SoundClip kirakira{"kirakirarin", "kirakira"};
    std::int32_t list = 0;
    std::int32_t list_1 = 0;
    std::int32_t one = 0;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    std::int32_t btn_interval = 60;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    std::int32_t ikkai = 0;

  private:
    // Up to three draws; the third is taken even if it repeats the last train.
    std::int32_t draw_avoiding_last();
    void send(std::int32_t index);
    engine::Routine DelayCoroutine();
};

}  // namespace special
