/*
 * Hands the player's answer to the HouseConsent component on the platform object; when there is
 * none, the form removes its own object instead.
 */
#include "ads/HouseConsentForm.h"

#include <string>

#include "ads/HouseConsent.h"
#include "ads/ads_platform.h"
#include "engine/scene.h"

namespace ads {

void HouseConsentForm::answer(bool agreed) {
    auto* consent = scene().find_component<HouseConsent>(std::string(kPlatformObject));
    if (consent != nullptr) {
        consent->answer_form(agreed);
    } else {
        object().remove();
    }
}

}  // namespace ads
