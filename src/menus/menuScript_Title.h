#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace menus {

// The title's support menu: it bounces in and writes its labels in the game's language.
class menuScript_Title : public engine::Component {
  public:
    std::string_view type_name() const override { return "menuScript_Title"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    engine::ComponentHandle<engine::TextLabel> titleText;
    engine::ComponentHandle<engine::TextLabel> ppText;
    engine::ComponentHandle<engine::TextLabel> miraboText;
    engine::ComponentHandle<engine::TextLabel> inquiryText;
};

}  // namespace menus
