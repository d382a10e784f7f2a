#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "hearts/heart_controller_Script.h"
#include "ride/GameControllerScript.h"

namespace special {

// The special-crossing item: every tap drops the special level crossing of the current
// background set, with its bell; there is no lock.
class sp_Fumikiri_BTN final : public engine::Component {
  public:
    std::string_view type_name() const override { return "sp_Fumikiri_BTN"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript2;
    std::int32_t Bg_serect = 0;
    std::vector<std::string> bg_kirikae;
    std::int32_t btn_interval = 60;
    engine::ComponentHandle<engine::Animator> anim;
    engine::SoundClip kirakira{"kirakirarin", "kirakira"};
    engine::SoundClip pui{"pui", "pui"};
    engine::SoundClip kankan{"kankan", "kankan"};
    engine::ComponentHandle<engine::AudioSource> audioSource;

  private:
    engine::Routine DelayCoroutine();
};

}  // namespace special
