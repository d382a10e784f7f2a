#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/AdsService.h"
#include "engine/component.h"

namespace ads {

// Keeps one full-screen advert without a reward ready. Nothing in the game shows it: a child cannot
// tell an advert from the game, so a full screen that takes over a ride uninvited has no good
// moment; only the rewarded adverts a parent or child asks for are shown.
class AdMobInterstitial final : public engine::Component {
  public:
    std::string_view type_name() const override { return "AdMobInterstitial"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void LoadInterstitialAd();
    void ShowAdMobInterstitial();

    AdId interstitialAd = kNoAd;
    std::string adUnitId;
    std::string unit_production = "house-interstitial";
    std::string unit_test = "house-interstitial-test";

  private:
    void on_loaded(AdId ad, const std::optional<AdError>& error);

    bool ad_test_on = false;
};

}  // namespace ads
