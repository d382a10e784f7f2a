#pragma once

#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace menus {

// The how-to button: a tap look, its own click, and the first how-to page.
class howtoBtnScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "howtoBtnScript"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    std::string howto_j;
    std::string howto_e;
    engine::SoundClip se{"pop", "se"};
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<engine::Animator> anim;
};

}  // namespace menus
