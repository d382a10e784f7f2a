/*
 * Carries one rewarded advert from load to payout. LoadRewardedAd asks the service, on_loaded
 * stores the advert and hooks its events, ShowAdMobReward puts it on screen, and on_reward starts
 * the delayed routine that pays the hearts. When the advert closes or fails to show, on_gone loads
 * the next. The steps share rewardedAd and showing_, which together decide whether a new load may
 * replace what is held.
 */
#include "ads/AdMobReward.h"

#include "ads/ad_request.h"
#include "ads/ads_platform.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "hearts/heart_controller_Script.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"

namespace ads {

void AdMobReward::on_start() {
    log().info(ad_test_on ? "********************* リワード広告テストモード"
                          : "********************* リワード本番モード");
    // Chosen before the load below, which passes adUnitId to the service.
    adUnitId = ad_test_on ? unit_test : unit_production;
    if (engine::GameObject* ledger = scene().find("heart_controller").get()) {
        anotherScript = ledger->component_handle<hearts::heart_controller_Script>();
    }
    LoadRewardedAd();
}

void AdMobReward::LoadRewardedAd() {
    AdsService* service = ads_service(scene());
    if (service == nullptr) {
        return;
    }
    // The consent step asks again after the start's load; the advert a child is about to see or
    // is watching must survive that.
    if (holds_usable_advert(*service)) {
        return;
    }
    // What is still held here is neither on screen nor showable, such as an advert already
    // watched, so its id is given back before a new one is asked for.
    if (rewardedAd != kNoAd) {
        service->release(rewardedAd);
        rewardedAd = kNoAd;
    }
    // The answer comes in a later frame, when this component may be gone, so the handler holds a
    // handle and checks it instead of capturing this.
    const auto self = object().component_handle<AdMobReward>();
    service->load_rewarded(adUnitId, full_screen_request(shell::japanese_on(scene())),
                           [self](AdId ad, const std::optional<AdError>& error) {
                               if (AdMobReward* manager = self.get()) {
                                   manager->on_loaded(ad, error);
                               }
                           });
}

void AdMobReward::on_loaded(AdId ad, const std::optional<AdError>& error) {
    AdsService* service = ads_service(scene());
    if (error || ad == kNoAd || service == nullptr) {
        return;
    }
    // Two loads may run at once; one advert is enough, and one on screen is never dropped.
    if (holds_usable_advert(*service)) {
        service->release(ad);
        return;
    }
    if (rewardedAd != kNoAd) {
        service->release(rewardedAd);
    }
    rewardedAd = ad;
    const auto self = object().component_handle<AdMobReward>();
    FullScreenEvents events;
    events.opened = [] {};
    // Closing and failing to show end the same way, so either one leads to the next load.
    events.closed = [self] { self.call(&AdMobReward::on_gone); };
    events.failed_to_show = [self](const AdError&) { self.call(&AdMobReward::on_gone); };
    service->set_full_screen_events(ad, std::move(events));
}

// An advert on screen no longer counts as showable, so showing_ has to cover that time; without it
// a load arriving meanwhile would release the advert being watched.
bool AdMobReward::holds_usable_advert(const AdsService& service) const {
    return rewardedAd != kNoAd && (showing_ || service.can_show(rewardedAd));
}

void AdMobReward::on_gone() {
    // Cleared before the load, or holds_usable_advert could still say yes and LoadRewardedAd would
    // return without asking.
    showing_ = false;
    LoadRewardedAd();
}

void AdMobReward::ShowAdMobReward() {
    AdsService* service = ads_service(scene());
    if (service == nullptr || rewardedAd == kNoAd || !service->can_show(rewardedAd)) {
        return;
    }
    showing_ = true;
    const auto self = object().component_handle<AdMobReward>();
    service->show(rewardedAd, [self](const Reward&) { self.call(&AdMobReward::on_reward); });
}

void AdMobReward::on_reward() {
    log().info("GetReward");
    start_routine(jikansa(), "jikansa");
}

// ad_btn is read after the wait: 1 pays through add_Heart, 2 through add_Heart2, and other values
// end the routine with no popup. It goes back to 0 at the end, so one button press pays once.
engine::Routine AdMobReward::jikansa() {
    co_await wait(kGrantDelay);
    if (ad_btn != 1 && ad_btn != 2) {
        co_return;
    }
    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    scene().instantiate(shell::japanese_on(scene()) ? Get_j : Get_e, under_canvas);
    if (ad_btn == 1) {
        anotherScript.call(&hearts::heart_controller_Script::add_Heart);
    } else {
        anotherScript.call(&hearts::heart_controller_Script::add_Heart2);
    }
    ad_btn = 0;
}

void AdMobReward::visit_fields(engine::FieldVisitor& fields) {
    auto held = static_cast<std::int32_t>(rewardedAd);
    fields.field("rewardedAd", held);
    fields.field("adUnitId", adUnitId);
    fields.shown("anotherScript", shell::component_view(anotherScript));
    fields.field("ad_test_on", ad_test_on);
    fields.field("ad_btn", ad_btn, 0, 2);
    fields.shown("canvas", shell::object_view(canvas));
    fields.field("Get_j", Get_j);
    fields.field("Get_e", Get_e);
    fields.field("unit_production", unit_production);
    fields.field("unit_test", unit_test);
}

}  // namespace ads
