#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/runtime.h"

namespace shell {

// The first scene: records that the app has been launched and goes straight on to the title.
class intro_controller_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "intro_controller_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void OS_checkState();
    void LoadScene(std::string scene_name);

    std::int32_t Kidou_num = 0;
    // 0 Android (desktop and web go this way too), 1 iPhone, 2 the macOS development setup.
    std::int32_t oscheck = 0;
    // Test switch: treat every launch as the first.
    bool ForceTest = false;
    engine::ObjectHandle LoadPanel;
    std::shared_ptr<const engine::SceneLoad> async;
};

}  // namespace shell
