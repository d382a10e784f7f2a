#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads/AdsService.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace hearts {
class heart_controller_Script;
}

namespace ads {

// The rewarded-advert manager on "AdMobObject": keeps one rewarded advert ready, shows it for the
// heart top-up buttons, and grants the hearts of the button that asked half a second after the
// reward, with a popup saying so.
class AdMobReward final : public engine::Component {
  public:
    static constexpr double kGrantDelay = 0.5;

    std::string_view type_name() const override { return "AdMobReward"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void LoadRewardedAd();
    void ShowAdMobReward();
    std::int32_t& Ad_btn() { return ad_btn; }

    AdId rewardedAd = kNoAd;
    std::string adUnitId;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript;
    std::int32_t ad_btn = 0;
    engine::ObjectHandle canvas;
    std::string Get_j;
    std::string Get_e;
    // The two units are settings of the deployment.
    std::string unit_production = "house-rewarded";
    std::string unit_test = "house-rewarded-test";

  private:
    void on_loaded(AdId ad, const std::optional<AdError>& error);
    void on_reward();
    void on_gone();
    bool holds_usable_advert(const AdsService& service) const;
    engine::Routine jikansa();

    bool ad_test_on = false;
    bool showing_ = false;
};

}  // namespace ads
