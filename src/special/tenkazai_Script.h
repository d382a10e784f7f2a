#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "ride/GameControllerScript.h"
#include "shell/Audio_Controller.h"

namespace special {

// A floating additive token: it spins, bobs and drifts right until the child catches it, which
// throws its piece into the firebox, or until it has floated far off the right edge.
class tenkazai_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "tenkazai_Script"; }
    void on_create() override;
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // One bound to each of the three token templates; all three do the same.
    void OnUserClick_tennkazai_1() { catch_token(); }
    void OnUserClick_tennkazai_2() { catch_token(); }
    void OnUserClick_tennkazai_3() { catch_token(); }

    float rotationSpeed = 2;
    float bounceHeight = 1;
    float bounceDuration = 1;
    float moveDuration = 2;
    float moveDistance = 2;
    std::int32_t btn_on = 0;
    std::string coal_stone;
    engine::ComponentHandle<ride::GameControllerScript> GameController;
    engine::ComponentHandle<shell::Audio_Controller> SE_script;

  private:
    void catch_token();
    void drift_step();
};

}  // namespace special
