/*
 * Declares the mode button, which keeps its own copy of the mode beside the controller's.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"

namespace ride {

// The mode button: auto mode (0) or master-controller mode (1).
class MasconBtnScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "MasconBtnScript"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    // Returned by reference so that other scripts can set it; any nonzero value makes onClickAct
    // refuse to change the mode.
    std::int32_t& Eki_dousa() { return eki_dousa; }
    void SetValue(std::int32_t value);
    void SetValue2(std::int32_t value);

    // Given by the scene.
    std::string mascon_j, mascon_e;
    std::string masconerror;
    engine::SoundClip fuii, pui, poon;

    engine::ObjectHandle canvas;
    // onClickAct branches on this copy and never reads the controller's mode back.
    float mascon_mode = 0;
    std::int32_t eki_dousa = 0;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<engine::AudioSource> audioSource;

  private:
    void shift_panels(float dz);
    void play_once(const engine::SoundClip& clip);
    engine::Routine jikansa();

    // Set in on_start; each use tests it for null, so without a controller the button still flips
    // its own mode.
    engine::ComponentHandle<GameControllerScript> controller_;
};

}  // namespace ride
