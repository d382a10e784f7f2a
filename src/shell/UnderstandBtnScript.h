/*
 * Declares a button whose press loads "TitleScene" through a LoadScene that accepts other scene
 * names too.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/runtime.h"

namespace shell {

// A button that always leads back to the title.
class UnderstandBtnScript final : public engine::Component {
  public:
    std::string_view type_name() const override { return "UnderstandBtnScript"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct() { LoadScene("TitleScene"); }
    void LoadScene(std::string scene_name);

    engine::ObjectHandle LoadPanel;
    // Held as a member because the load routine keeps a reference to it while it waits.
    std::shared_ptr<const engine::SceneLoad> async;
};

}  // namespace shell
