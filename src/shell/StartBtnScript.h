#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/date.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/runtime.h"

namespace shell {

// The title's start button: bobs until pressed, then clears the title and loads the ride.
class StartBtnScript final : public engine::Component {
  public:
    // The bob's end point in the title canvas's pixels, and the size of one world unit in them
    // (a 720-pixel-high reference canvas spans the camera's 10 units).
    static constexpr engine::Vec3 kBobTargetPx{0, -13, -47};
    static constexpr float kCanvasPixelsPerUnit = 72;
    static constexpr float kBobSeconds = 0.3f;

    std::string_view type_name() const override { return "StartBtnScript"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();
    void LoadScene(std::string scene_name);

    std::string Sprite_Change_j;
    std::string Sprite_Change_e;
    // Test switch: reset the saved state each time the button is placed.
    bool ForceTest1 = false;
    engine::Date today;
    engine::ObjectHandle LoadPanel;
    std::shared_ptr<const engine::SceneLoad> async;

  private:
    void reset_saved_state();
};

}  // namespace shell
