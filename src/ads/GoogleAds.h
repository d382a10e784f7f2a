#pragma once

#include <string>
#include <string_view>

#include "ads/AdsService.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace ads {

// The bottom banner: starts the ads service, requests the banner, and renews it when the app
// comes back to the front. A banner that fails waits before the next request, longer after each
// failure, so an offline device is not asked every frame.
class GoogleAds final : public engine::Component {
  public:
    static constexpr float kFirstRetry = 1.0f;
    static constexpr float kLongestRetry = 60.0f;
    // How often the network is looked at while a retry waits.
    static constexpr float kNetworkPoll = 1.0f;

    std::string_view type_name() const override { return "GoogleAds"; }
    void on_start() override;
    void on_frame(float dt) override;
    void on_focus(bool focused) override;
    void on_destroy() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void RequestBanner();
    void BannerDestroy();

    bool Ad_test_on() const { return ad_test_on; }
    void Ad_test_on(bool on) { ad_test_on = on; }
    bool Gdpr_Off() const { return gdpr_Off; }
    void Gdpr_Off(bool off) { gdpr_Off = off; }

    AdId bannerView = kNoAd;
    engine::ObjectHandle canvas;
    std::string testmode_popup;
    bool ad_banner_off = false;
    // The banner units are settings of the deployment.
    std::string unit_production = "house-banner";
    std::string unit_test = "house-banner-test";

    // The wait before the next request after a failure; 0 while none is due.
    float retry_in = 0;
    float next_retry = kFirstRetry;
    std::int32_t requests = 0;
    std::int32_t failures = 0;

  private:
    void on_failed(const AdError& error);
    void on_loaded();

    bool ad_test_on = false;
    bool gdpr_Off = false;
    float network_poll_in = 0;
    bool network_was_up = true;
};

}  // namespace ads
