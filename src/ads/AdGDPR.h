#pragma once

#include <string>
#include <string_view>

#include "ads/ConsentService.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace ads {

class AdMobReward;
class GoogleAds;

// Asks for advertising consent where the law wants it, then starts the adverts with it.
class AdGDPR final : public engine::Component {
  public:
    std::string_view type_name() const override { return "AdGDPR"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // The form again, whatever the status; nothing else follows its dismissal.
    void LoadAndShowConsentForm();
    bool Eu_kennai() const { return eu_kennai; }

    engine::ComponentHandle<GoogleAds> adMobBanner;
    engine::ComponentHandle<AdMobReward> adMobReward;
    engine::ComponentHandle<GoogleAds> Admod;
    bool gdpr_Off = false;
    bool eu_kennai = false;
    // Debug settings of the consent request: these devices count as inside the EEA.
    std::string test_device_ids = "house-device-1,house-device-2,house-device-3";

  private:
    // A consent step's answer: a failure is logged; otherwise `next` runs, while this flow lives.
    ConsentHandler then(void (AdGDPR::*next)());
    void on_info_updated();
    void on_form_dismissed();
};

}  // namespace ads
