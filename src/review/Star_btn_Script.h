#pragma once

#include <string_view>

#include "review/ReviewButton.h"

namespace review {

// The star button that stays on screen from the fourth launch and reopens the popup.
class Star_btn_Script final : public ReviewButton {
  public:
    std::string_view type_name() const override { return "Star_btn_Script"; }
    void onClickAct() override;
};

}  // namespace review
