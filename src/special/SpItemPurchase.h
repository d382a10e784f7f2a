#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "hearts/heart_controller_Script.h"

namespace special {

// One entry of the SP popup: sells its item for 5 hearts, or, when the count it read as the popup
// opened is short, opens the second top-up entry instead. The entry looks greyed while short.
class SpItemPurchase : public engine::Component {
  public:
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ObjectHandle canvas;
    std::string SP_item_BTN;
    std::string SP_Time;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    std::int32_t heart = 0;
    std::int32_t ad_Timer2 = 0;
    std::string Heart_plus_0_j2_2;
    std::string Heart_plus_0_e2_2;
    std::string Heart_plus_1_j_2;
    std::string Heart_plus_1_e_2;

  protected:
    explicit SpItemPurchase(bool additive) : additive_(additive) {}

  private:
    void grey_when_short();

    bool additive_;
};

// The big-train, freight and crossing entries.
class SP_PopUp_Script final : public SpItemPurchase {
  public:
    SP_PopUp_Script() : SpItemPurchase(false) {}
    std::string_view type_name() const override { return "SP_PopUp_Script"; }
};

// The additive entry: its period's end is the heart ledger's to clean up.
class SP_PopUp_tenkazai_Script final : public SpItemPurchase {
  public:
    SP_PopUp_tenkazai_Script() : SpItemPurchase(true) {}
    std::string_view type_name() const override { return "SP_PopUp_tenkazai_Script"; }
};

}  // namespace special
