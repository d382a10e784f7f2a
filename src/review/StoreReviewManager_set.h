#pragma once

#include <string_view>

#include "review/ReviewButton.h"

namespace review {

// The support menu's review entry: the rating popup in place of the menu.
class StoreReviewManager_set final : public ReviewButton {
  public:
    std::string_view type_name() const override { return "StoreReviewManager_set"; }
    void onClickAct() override;
};

}  // namespace review
