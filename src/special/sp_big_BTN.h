#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "hearts/heart_controller_Script.h"
#include "ride/GameControllerScript.h"

namespace special {

// The big-train item: each tap steps the train's size normal → large → larger → normal; a tunnel
// or background change starts the steps again. After its period the train is back to normal.
class sp_big_BTN final : public engine::Component {
  public:
    static constexpr float kNormalScale = 0.01562f;
    static constexpr float kLargeScale = 0.03f;
    static constexpr float kLargerScale = 0.04f;

    std::string_view type_name() const override { return "sp_big_BTN"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    std::int32_t& Btn_on() { return btn_on; }

    engine::ComponentHandle<engine::Animator> anim;
    engine::SoundClip boin{"boin", "boin"};
    engine::SoundClip kirakira{"kirakirarin", "kirakira"};
    engine::SoundClip pui{"pui", "pui"};
    engine::ComponentHandle<engine::AudioSource> audioSource;
    std::int32_t btn_interval = 60;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript2;
    std::int32_t tunnel_set = 0;
    std::int32_t btn_on = 0;

  private:
    void set_train_scale(float scale);
    engine::Routine DelayCoroutine();
};

}  // namespace special
