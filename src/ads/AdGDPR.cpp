/*
 * Walks through the consent steps one answer at a time and starts the adverts when the last step
 * allows requests. on_start asks for an info update, its answer leads to the form if one is
 * required, and the form's dismissal leads to the status check and the advert service's start. An
 * error or an absent service ends the chain at that point, with no retry. LoadAndShowConsentForm
 * stands outside this chain and starts no adverts.
 */
#include "ads/AdGDPR.h"

#include <sstream>
#include <vector>

#include "ads/AdMobReward.h"
#include "ads/ConsentService.h"
#include "ads/GoogleAds.h"
#include "ads/ads_platform.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/field_views.h"

namespace ads {
namespace {

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty string gives an empty list.
// Spaces are kept as part of an id.
std::vector<std::string> split_ids(const std::string& ids) {
    std::vector<std::string> out;
    std::stringstream in(ids);
    for (std::string id; std::getline(in, id, ',');) {
        if (!id.empty()) {
            out.push_back(id);
        }
    }
    return out;
}

}  // namespace

void AdGDPR::on_create() {
    if (engine::GameObject* holder = scene().find("AdMobObject").get()) {
        Admod = holder->component_handle<GoogleAds>();
    }
    if (const GoogleAds* banner = Admod.get()) {
        // The setting is copied once here, before on_start reads it; a later change on the banner
        // component is not noticed. Without that component the field keeps its own value.
        gdpr_Off = banner->Gdpr_Off();
    }
}

void AdGDPR::on_start() {
    // This skips the whole chain, including the initialization and the advert requests at its end.
    if (gdpr_Off) {
        return;
    }
    ConsentService* consent = consent_service(scene());
    if (consent == nullptr) {
        return;
    }
    ConsentRequest request;
    request.under_age_of_consent = false;
    request.debug_geography = DebugGeography::eea;
    request.test_device_ids = split_ids(test_device_ids);
    consent->request_info_update(request, then(&AdGDPR::on_info_updated));
}

ConsentHandler AdGDPR::then(void (AdGDPR::*next)()) {
    // The answer may come after this component is gone, so the handler holds a handle and looks it
    // up each time; a captured `this` could dangle.
    return [self = object().component_handle<AdGDPR>(),
            next](const std::optional<ConsentError>& error) {
        AdGDPR* flow = self.get();
        if (flow == nullptr) {
            return;
        }
        if (error) {
            flow->log().info("error consentError = " + error->message);
            return;
        }
        (flow->*next)();
    };
}

void AdGDPR::on_info_updated() {
    ConsentService* consent = consent_service(scene());
    if (consent == nullptr) {
        return;
    }
    consent->load_and_show_form_if_required(then(&AdGDPR::on_form_dismissed));
}

void AdGDPR::on_form_dismissed() {
    ConsentService* consent = consent_service(scene());
    if (consent == nullptr) {
        return;
    }
    const ConsentStatus status = consent->status();
    log().info("同意ステータス = " + std::string(consent_status_name(status)));
    // Every status but not_required raises the flag, so it does not say whether consent was given.
    // Nothing here lowers it again.
    if (status != ConsentStatus::not_required) {
        eu_kennai = true;
    }
    // This answer, not the status above, decides whether adverts start.
    const bool may_request = consent->can_request_ads();
    log().info(std::string("同意ステータス = ") + (may_request ? "True" : "False"));
    if (!may_request) {
        return;
    }
    AdsService* service = ads_service(scene());
    if (service == nullptr) {
        return;
    }
    // This has to come before initialize, since the handlers touch scene components.
    service->set_main_thread_delivery(true);
    const auto self = object().component_handle<AdGDPR>();
    service->initialize([self] {
        if (AdGDPR* flow = self.get()) {
            // The banner is asked for through adMobBanner; Admod is looked up in on_create just to
            // read its setting. The reward manager also loads at its own start, and its
            // LoadRewardedAd returns early if it already holds a usable advert.
            flow->adMobBanner.call(&GoogleAds::RequestBanner);
            flow->adMobReward.call(&AdMobReward::LoadRewardedAd);
        }
    });
}

void AdGDPR::LoadAndShowConsentForm() {
    log().info("LoadAndShowConsentForm Start!");
    ConsentService* consent = consent_service(scene());
    if (consent == nullptr) {
        return;
    }
    const auto self = object().component_handle<AdGDPR>();
    consent->load_form([self](const std::optional<ConsentError>& load_error) {
        AdGDPR* flow = self.get();
        if (flow == nullptr) {
            return;
        }
        if (load_error) {
            flow->log().info("error loadError = " + load_error->message);
            return;
        }
        // The service is looked up again once the form has loaded, instead of keeping the earlier
        // pointer across the wait.
        if (ConsentService* service = consent_service(flow->scene())) {
            service->show_form([self](const std::optional<ConsentError>& show_error) {
                if (AdGDPR* shown = self.get(); shown != nullptr && show_error) {
                    shown->log().info("error showError = " + show_error->message);
                }
            });
        }
    });
}

void AdGDPR::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("adMobBanner", shell::component_view(adMobBanner));
    fields.shown("adMobReward", shell::component_view(adMobReward));
    fields.shown("Admod", shell::component_view(Admod));
    fields.field("gdpr_Off", gdpr_Off);
    fields.field("Eu_kennai", eu_kennai);
    fields.field("test_device_ids", test_device_ids);
}

}  // namespace ads
