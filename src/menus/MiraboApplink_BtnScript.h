#pragma once

#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace menus {

// The button to the maker's website; with the parental gate on it only places the gate.
class MiraboApplink_BtnScript final : public engine::Component {
  public:
    MiraboApplink_BtnScript() = default;
    // The scene's value of the gate switch; a --set switch still overrides it.
    explicit MiraboApplink_BtnScript(bool gate_on) : oyanogate_on(gate_on) {}

    std::string_view type_name() const override { return "MiraboApplink_BtnScript"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void OnClickAct();

    bool oyanogate_on = false;
    engine::SoundClip se{"pop", "se"};
    std::string MIRABO_Gate;
    engine::ObjectHandle canvas;
    // The website: a setting of this button.
    std::string address = "bundled:about.html";
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<engine::Animator> anim;
};

}  // namespace menus
