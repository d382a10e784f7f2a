#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace shell {

// Gives a sprite object its Japanese or English face.
class Sprite_Change_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Sprite_Change_Script"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::string Sprite_Change_j;
    std::string Sprite_Change_e;

  private:
    void show_face();
};

// The language flag of the localization component on `object_name`; English when it is missing.
bool japanese_on(const engine::Scene& scene, std::string_view object_name = "_ScriptFolder");

}  // namespace shell
