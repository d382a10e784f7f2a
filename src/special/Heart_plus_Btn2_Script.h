#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "hearts/heart_controller_Script.h"
#include "ride/GameControllerScript.h"

namespace special {

// The "+" inside a popup: opens the top-up popup of the second advert entry in place of the
// popup it sits in. It reads the entry's cooldown once, when it is created.
class Heart_plus_Btn2_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Heart_plus_Btn2_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ObjectHandle canvas;
    std::string Heart_plus_0_j2;
    std::string Heart_plus_0_e2;
    std::string Heart_plus_1_j;
    std::string Heart_plus_1_e;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    engine::ComponentHandle<ride::GameControllerScript> anotherScript2;
    std::int32_t ad_Timer2 = 0;
};

}  // namespace special
