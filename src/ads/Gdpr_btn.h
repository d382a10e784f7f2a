#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace ads {

class AdGDPR;

// The support menu's consent button: the form again, in place of the menu.
class Gdpr_btn final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Gdpr_btn"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<AdGDPR> AdGDPRController;
};

}  // namespace ads
