/*
 * Keeps one bottom banner requested from the ads service and asks again after failures. Start,
 * regained focus and an expired wait all lead to RequestBanner, which releases the held banner
 * before creating the next one. A failure arms retry_in; on_frame counts it down and polls the
 * network meanwhile, so a returning connection cuts the wait short. While retry_in is 0 nothing is
 * waiting and on_frame does no work.
 */
#include "ads/GoogleAds.h"

#include <algorithm>
#include <string>

#include "ads/ads_platform.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/LocalizationController.h"
#include "shell/field_views.h"

namespace ads {
namespace {

AdRequest banner_request(bool japanese) {
    if (japanese) {
        return AdRequest{{"ゲーム", "モバイルゲーム", "電車"}};
    }
    return AdRequest{{"game", "mobile games", "train"}};
}

// Without a device service the network counts as reachable, so on_frame then never sees it come
// back.
bool device_reachable(const engine::Scene& scene) {
    const engine::Device* device = scene.services().device;
    return device == nullptr || device->network_reachable();
}

}  // namespace

void GoogleAds::on_start() {
    network_was_up = device_reachable(scene());
    if (ad_banner_off) {
        log().info("********************* 注意　広告バナー非表示");
        return;
    }
    if (AdsService* service = ads_service(scene())) {
        service->initialize([] {});
    }
    RequestBanner();
}

void GoogleAds::on_focus(bool focused) {
    if (focused) {
        next_retry = kFirstRetry;
        RequestBanner();
    }
}

void GoogleAds::on_frame(float dt) {
    if (retry_in <= 0) {
        return;
    }
    network_poll_in -= dt;
    if (network_poll_in <= 0) {
        network_poll_in = kNetworkPoll;
        const bool up = device_reachable(scene());
        const bool came_back = up && !network_was_up;
        network_was_up = up;
        // A returning network starts the waits over at kFirstRetry. The return is needed because
        // RequestBanner has set retry_in to 0: the subtraction below would take it under zero and
        // send a second request in the same frame.
        if (came_back) {
            next_retry = kFirstRetry;
            RequestBanner();
            return;
        }
    }
    retry_in -= dt;
    if (retry_in <= 0) {
        RequestBanner();
    }
}

void GoogleAds::RequestBanner() {
    // This request takes the place of any retry still waiting.
    retry_in = 0;
    AdsService* service = ads_service(scene());
    std::string unit;
    if (ad_test_on) {
        log().info("********************* バナー広告テストモード");
        engine::Placement under_canvas;
        under_canvas.parent = canvas;
        scene().instantiate(testmode_popup, under_canvas);
        unit = unit_test;
    } else {
        log().info("********************* バナー本番モード");
        unit = unit_production;
    }
    if (service == nullptr) {
        return;
    }
    BannerDestroy();
    ++requests;
    bannerView = service->create_banner(unit, BannerSize{0}, BannerPosition::bottom);
    // The events capture a component handle instead of a raw this, and are attached before
    // load_banner so that its result finds them in place.
    const auto self = object().component_handle<GoogleAds>();
    BannerEvents events;
    events.loaded = [self] { self.call(&GoogleAds::on_loaded); };
    events.failed_to_load = [self](const AdError& error) {
        self.call(&GoogleAds::on_failed, error);
    };
    service->set_banner_events(bannerView, std::move(events));
    // The device's own language, not the game's: the keywords follow the system.
    const std::string language =
        services().device != nullptr ? services().device->system_language() : std::string();
    service->load_banner(bannerView, banner_request(shell::is_japanese_language(language)));
}

void GoogleAds::on_loaded() {
    next_retry = kFirstRetry;
}

// Waits for the current next_retry, then doubles it for the following failure up to kLongestRetry:
// 1, 2, 4, 8, 16, 32, then 60 seconds, because 64 is capped. A loaded banner, regained focus or a
// returning network resets it to 1.
void GoogleAds::on_failed(const AdError& error) {
    ++failures;
    log().info("banner failed to load: " + error.message);
    retry_in = next_retry;
    next_retry = std::min(next_retry * 2, kLongestRetry);
    network_poll_in = kNetworkPoll;
}

void GoogleAds::BannerDestroy() {
    // kNoAd marks that no banner is held, so calling this again does nothing.
    if (bannerView == kNoAd) {
        return;
    }
    if (AdsService* service = ads_service(scene())) {
        service->release(bannerView);
    }
    bannerView = kNoAd;
}

void GoogleAds::on_destroy() {
    BannerDestroy();
}

void GoogleAds::visit_fields(engine::FieldVisitor& fields) {
    auto held = static_cast<std::int32_t>(bannerView);
    fields.field("bannerView", held);
    fields.shown("canvas", shell::object_view(canvas));
    fields.field("testmode_popup", testmode_popup);
    fields.field("ad_test_on", ad_test_on);
    fields.field("ad_banner_off", ad_banner_off);
    fields.field("gdpr_Off", gdpr_Off);
    fields.field("unit_production", unit_production);
    fields.field("unit_test", unit_test);
    fields.field("retry_in", retry_in);
    fields.field("next_retry", next_retry);
    fields.field("requests", requests);
    fields.field("failures", failures);
}

}  // namespace ads
