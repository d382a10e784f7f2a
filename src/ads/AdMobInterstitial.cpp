/*
 * Holds at most one loaded interstitial and asks for the next when the current one closes or fails
 * to show. on_start picks the unit and begins the first load, on_loaded stores the advert and ties
 * its events back to LoadInterstitialAd, and ShowAdMobInterstitial shows what is held. A failed
 * load stops this cycle until LoadInterstitialAd is called again.
 */
#include "ads/AdMobInterstitial.h"

#include "ads/ad_request.h"
#include "ads/ads_platform.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/Sprite_Change_Script.h"

namespace ads {

void AdMobInterstitial::on_start() {
    log().info(ad_test_on ? "********************* インターステーシャル　広告テストモード"
                          : "********************* インターステーシャル　本番モード");
    // The unit must be set before the load, which passes adUnitId to the service.
    adUnitId = ad_test_on ? unit_test : unit_production;
    LoadInterstitialAd();
}

void AdMobInterstitial::LoadInterstitialAd() {
    AdsService* service = ads_service(scene());
    if (service == nullptr) {
        return;
    }
    // The old advert is dropped before the new one arrives, so ShowAdMobInterstitial does nothing
    // in between.
    if (interstitialAd != kNoAd) {
        service->release(interstitialAd);
        interstitialAd = kNoAd;
    }
    const auto self = object().component_handle<AdMobInterstitial>();
    service->load_interstitial(adUnitId, full_screen_request(shell::japanese_on(scene())),
                               [self](AdId ad, const std::optional<AdError>& error) {
                                   if (AdMobInterstitial* manager = self.get()) {
                                       manager->on_loaded(ad, error);
                                   }
                               });
}

void AdMobInterstitial::on_loaded(AdId ad, const std::optional<AdError>& error) {
    if (error || ad == kNoAd) {
        log().error("インタースティシャル 読み込み失敗" + (error ? error->message : std::string()));
        return;
    }
    AdsService* service = ads_service(scene());
    if (service == nullptr) {
        return;
    }
    // Two overlapping loads can both deliver. The later advert wins and the earlier one is
    // released, so no id is lost while the service still holds it.
    if (interstitialAd != kNoAd) {
        service->release(interstitialAd);
    }
    interstitialAd = ad;
    const auto self = object().component_handle<AdMobInterstitial>();
    FullScreenEvents events;
    events.opened = [] {};
    // Closing and failing to show both lead to a fresh load, which also releases the used advert.
    events.closed = [self] { self.call(&AdMobInterstitial::LoadInterstitialAd); };
    events.failed_to_show = [self](const AdError&) {
        self.call(&AdMobInterstitial::LoadInterstitialAd);
    };
    service->set_full_screen_events(ad, std::move(events));
}

void AdMobInterstitial::ShowAdMobInterstitial() {
    AdsService* service = ads_service(scene());
    if (service == nullptr || interstitialAd == kNoAd || !service->can_show(interstitialAd)) {
        return;
    }
    service->show(interstitialAd);
}

void AdMobInterstitial::visit_fields(engine::FieldVisitor& fields) {
    // The visitor gets a 32-bit copy of the 64-bit id; a value written to it does not reach
    // interstitialAd.
    auto held = static_cast<std::int32_t>(interstitialAd);
    fields.field("interstitialAd", held);
    fields.field("adUnitId", adUnitId);
    fields.field("ad_test_on", ad_test_on);
    fields.field("unit_production", unit_production);
    fields.field("unit_test", unit_test);
}

}  // namespace ads
