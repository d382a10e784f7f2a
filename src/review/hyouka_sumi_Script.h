#pragma once

#include <string_view>

#include "review/ReviewButton.h"

namespace review {

// The popup's already-rated button: the prompt stops for good.
class hyouka_sumi_Script final : public ReviewButton {
  public:
    std::string_view type_name() const override { return "hyouka_sumi_Script"; }
    void onClickAct() override;
};

}  // namespace review
