#pragma once

#include <string_view>

#include "ads/AdMobReward.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace special {

// The advert button of the top-up popup of entry 2: asks for a rewarded advert on behalf of
// entry 2 and closes its popup, whether or not an advert was ready.
class heart_plus_ad2_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "heart_plus_ad2_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<ads::AdMobReward> anotherScript;
};

}  // namespace special
