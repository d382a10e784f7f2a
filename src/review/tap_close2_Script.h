#pragma once

#include <string_view>

#include "review/ReviewButton.h"

namespace review {

// The popup's close button: nothing is saved, so the prompt comes back.
class tap_close2_Script final : public ReviewButton {
  public:
    std::string_view type_name() const override { return "tap_close2_Script"; }
    void onClickAct() override;
};

}  // namespace review
