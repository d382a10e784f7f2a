#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "review/rating_popup.h"

namespace review {

// Counts the launches: the rating popup on the third, the star button from the fourth on until
// the user says they have rated.
class StoreReviewManager_controller final : public engine::Component {
  public:
    std::string_view type_name() const override { return "StoreReviewManager_controller"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // The popup with five empty stars, unless one is open already.
    bool open_popup();
    RatingPopupTemplates popup_templates() const;

    bool ForceTest_2kai = false;
    bool ForceTest_3kai = false;
    std::int32_t Kidou_num_rev = 0;
    std::int32_t review_shita = 0;
    std::string review_j;
    std::string review_e;
    std::string hoshi_01;
    std::string hoshi_02;
    std::string hoshi_03;
    std::string hoshi_04;
    std::string hoshi_05;
    std::string star_btn;
};

}  // namespace review
