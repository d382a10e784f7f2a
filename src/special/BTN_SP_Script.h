#pragma once

#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace special {

// The SP button: opens the popup where special items are bought. It stays until a purchase
// takes it away.
class BTN_SP_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "BTN_SP_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::SoundClip se{"pop", "se"};
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ObjectHandle canvas;
    std::string SP_pop_j;
    std::string SP_pop_e;
};

}  // namespace special
