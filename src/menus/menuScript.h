#pragma once

#include <string_view>

#include "engine/handle.h"
#include "engine/sprite.h"
#include "menus/menuScript_Title.h"

namespace ads {
class AdGDPR;
}  // namespace ads

namespace menus {

// The ride scene's support menu: three more labels, and the consent entry only where consent
// was asked for.
class menuScript final : public menuScript_Title {
  public:
    std::string_view type_name() const override { return "menuScript"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    engine::ComponentHandle<engine::TextLabel> reviewText;
    engine::ComponentHandle<engine::TextLabel> SetText;
    engine::ComponentHandle<engine::TextLabel> gdprText;
    engine::ObjectHandle GDPR_Text;
    engine::ObjectHandle GDPR_btn;
    engine::ComponentHandle<ads::AdGDPR> adGDPR;
};

}  // namespace menus
