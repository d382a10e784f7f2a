#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsService.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace ads {

// The ads service that needs no network: adverts of our own. A full-screen advert is a card copied
// over the scene with a countdown and a close button. How often loads fill, how long they take and
// how long an advert runs are switches, so every branch of the managers can be driven by hand.
class HouseAds final : public engine::Component, public AdsService {
  public:
    std::string_view type_name() const override { return "HouseAds"; }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void set_main_thread_delivery(bool on) override { main_thread_delivery = on; }
    void initialize(std::function<void()> done) override;
    bool initialized() const override { return is_initialized; }

    AdId create_banner(const std::string& unit, BannerSize size, BannerPosition position) override;
    void set_banner_events(AdId banner, BannerEvents events) override;
    void load_banner(AdId banner, const AdRequest& request) override;

    void load_interstitial(const std::string& unit, const AdRequest& request,
                           LoadHandler handler) override;
    void load_rewarded(const std::string& unit, const AdRequest& request,
                       LoadHandler handler) override;
    bool can_show(AdId ad) const override;
    void set_full_screen_events(AdId ad, FullScreenEvents events) override;
    void show(AdId ad, RewardHandler on_reward) override;
    void release(AdId ad) override;

    // From the card on screen.
    void card_finished(AdId ad);
    void card_closed(AdId ad);

    // The last request's keywords of each kind, for tests and dumps: the banner and the
    // full-screen adverts ask with words of their own.
    const std::vector<std::string>& last_banner_keywords() const { return last_banner_keywords_; }
    const std::vector<std::string>& last_full_screen_keywords() const {
        return last_full_screen_keywords_;
    }

    // Switches.
    std::string fill = "always";  // "always" or "never"
    std::int32_t fail_every = 0;  // with "always": every N-th load of a kind fails; 0 never
    float load_delay = 1.0f;
    float init_delay = 0.1f;
    float ad_length = 5.0f;           // the countdown of a full-screen advert, seconds
    float reward_close_delay = 3.0f;  // a watched rewarded advert closes by itself after this
    std::string interstitial_card = "house_interstitial";
    std::string rewarded_card = "house_rewarded";
    // The strip a filled banner shows under "Canvas"; empty: banners draw nothing.
    std::string banner_strip;

    // What happened, for dumps.
    bool main_thread_delivery = false;
    bool is_initialized = false;
    std::int32_t banner_loads = 0;
    std::int32_t full_screen_loads = 0;
    std::int32_t failed_loads = 0;
    std::int32_t shows = 0;
    std::int32_t rewards = 0;
    std::int32_t closes = 0;

  private:
    enum class Kind { banner, interstitial, rewarded };
    enum class State { created, loading, loaded, showing, done };
    struct Ad {
        Kind kind = Kind::banner;
        State state = State::created;
        std::string unit;
        BannerEvents banner_events;
        FullScreenEvents events;
        RewardHandler on_reward;
        engine::ObjectHandle strip;
    };
    struct Pending {
        double due = 0;
        AdId ad = kNoAd;  // dropped when this advert is released first
        std::function<void()> run;
    };

    void load_full_screen(Kind kind, const std::string& unit, const AdRequest& request,
                          LoadHandler handler);
    bool next_load_fills(std::int32_t count) const;
    void post(double delay, AdId ad, std::function<void()> run);
    void fail_show(AdId ad, std::string message);
    void show_strip(Ad& banner);

    std::map<AdId, Ad> ads_;
    std::vector<Pending> pending_;
    std::vector<std::string> last_banner_keywords_;
    std::vector<std::string> last_full_screen_keywords_;
    AdId next_id_ = 1;
    double now_ = 0;
};

}  // namespace ads
