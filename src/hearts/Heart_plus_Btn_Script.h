#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace hearts {

class heart_controller_Script;

// The heart "+" button beside the panel: bounces on single-heart grants and opens the top-up
// popup, the advert offer or, during the cooldown, the waiting variant.
class Heart_plus_Btn_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Heart_plus_Btn_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void Heart_pop();
    void onClickAct();

    engine::SoundClip se{"pop", "se"};
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ObjectHandle canvas;
    std::string Heart_plus_0_j;
    std::string Heart_plus_0_e;
    std::string Heart_plus_1_j;
    std::string Heart_plus_1_e;
    engine::ComponentHandle<heart_controller_Script> anotherScript;
    std::int32_t ad_Timer = 0;
    engine::ComponentHandle<engine::Animator> anim;
};

}  // namespace hearts
