#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "ride/GameControllerScript.h"
#include "shell/Audio_Controller.h"

namespace special {

// The additive item: a tap puts one of the three additives in play for the steam train and the
// button leaves. While SP mode lasts the ride controller brings a new one after each additive.
class sp_Tenkazai_BTN final : public engine::Component {
  public:
    static constexpr int kAdditives = 3;

    std::string_view type_name() const override { return "sp_Tenkazai_BTN"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<ride::GameControllerScript> GameController;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ObjectHandle canvas;
    std::array<std::string, kAdditives> tenkazai;
    engine::ComponentHandle<shell::Audio_Controller> SE_script;
};

}  // namespace special
