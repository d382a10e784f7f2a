#pragma once

#include <string_view>

#include "engine/component.h"

namespace ads {

// The house consent form on screen: two big buttons, agree or not, each of which answers it.
class HouseConsentForm final : public engine::Component {
  public:
    std::string_view type_name() const override { return "HouseConsentForm"; }

    void onClickAgree() { answer(true); }
    void onClickDisagree() { answer(false); }

  private:
    void answer(bool agreed);
};

}  // namespace ads
