/*
 * Plays the part of an advertising network with adverts kept in the game itself. Each advert is an
 * entry in ads_ with a kind and a state, and a request does not answer at once but queues an
 * action in pending_. on_frame advances the clock and runs the actions that are due, so handlers
 * are called from there and not from inside the request. A shown advert is a HouseAdCard in the
 * scene, which reports back through card_finished and card_closed.
 */
#include "ads/HouseAds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads/HouseAdCard.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/shell_names.h"

namespace ads {
namespace {

constexpr int kNoFillCode = 3;
constexpr int kNotReadyCode = 1;
constexpr int kNoCardCode = 0;

}  // namespace

void HouseAds::on_frame(float dt) {
    now_ += dt;
    // Handlers may post or release while they run, so take what is due first, then run each
    // unless its advert was released by an earlier one.
    std::vector<Pending> due;
    // Entries still waiting stay in front, and both groups keep the order in which they were
    // posted. A reward posted before a close is therefore delivered first even when both fall due
    // in one frame.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Pending& entry) { return entry.due > now_; });
    std::move(split, pending_.end(), std::back_inserter(due));
    // Erased before any action runs. Whatever a handler posts, even with no delay, lands in
    // pending_ and waits for the next on_frame.
    pending_.erase(split, pending_.end());
    for (Pending& entry : due) {
        // Actions under kNoAd belong to no advert and run regardless; the start-up and full-screen
        // loads use it, the latter having no id until they fill.
        if (entry.ad != kNoAd && !ads_.contains(entry.ad)) {
            continue;
        }
        entry.run();
    }
}

void HouseAds::initialize(std::function<void()> done) {
    post(init_delay, kNoAd, [this, done = std::move(done)] {
        // Set before the callback, so code that runs in done already finds the service
        // initialized.
        is_initialized = true;
        if (done) {
            done();
        }
    });
}

AdId HouseAds::create_banner(const std::string& unit, BannerSize size, BannerPosition position) {
    (void)size;
    (void)position;
    // Ids come from a counter that only goes up, so a late action for a released advert cannot hit
    // a newer one.
    const AdId id = next_id_++;
    Ad& banner = ads_[id];
    banner.kind = Kind::banner;
    banner.unit = unit;
    return id;
}

void HouseAds::set_banner_events(AdId banner, BannerEvents events) {
    if (auto found = ads_.find(banner); found != ads_.end()) {
        found->second.banner_events = std::move(events);
    }
}

void HouseAds::load_banner(AdId banner, const AdRequest& request) {
    auto found = ads_.find(banner);
    if (found == ads_.end() || found->second.kind != Kind::banner) {
        return;
    }
    last_banner_keywords_ = request.keywords;
    ++banner_loads;
    found->second.state = State::loading;
    // Like a real network's banners, ours need the network to arrive.
    const engine::Device* device = services().device;
    const bool online = device == nullptr || device->network_reachable();
    // Settled when the load is asked for, so a network change during load_delay does not alter the
    // answer. The count already includes this load.
    const bool fills = online && next_load_fills(banner_loads);
    post(load_delay, banner, [this, banner, fills] {
        // The entry is there to be found, since on_frame drops this action if the banner was
        // released meanwhile.
        Ad& ad = ads_.at(banner);
        if (fills) {
            ad.state = State::loaded;
            show_strip(ad);
            if (ad.banner_events.loaded) {
                ad.banner_events.loaded();
            }
            return;
        }
        ++failed_loads;
        // Set before the handler is called: a handler that loads again at once moves the state to
        // loading, which a later assignment here would overwrite.
        ad.state = State::created;
        if (ad.banner_events.failed_to_load) {
            ad.banner_events.failed_to_load(AdError{kNoFillCode, "No fill."});
        }
    });
}

void HouseAds::load_interstitial(const std::string& unit, const AdRequest& request,
                                 LoadHandler handler) {
    load_full_screen(Kind::interstitial, unit, request, std::move(handler));
}

void HouseAds::load_rewarded(const std::string& unit, const AdRequest& request,
                             LoadHandler handler) {
    load_full_screen(Kind::rewarded, unit, request, std::move(handler));
}

// Interstitial and rewarded loads share one counter, so fail_every counts them together. Unlike
// banners they do not look at the network.
void HouseAds::load_full_screen(Kind kind, const std::string& unit, const AdRequest& request,
                                LoadHandler handler) {
    last_full_screen_keywords_ = request.keywords;
    ++full_screen_loads;
    const bool fills = next_load_fills(full_screen_loads);
    post(load_delay, kNoAd, [this, kind, unit, fills, handler = std::move(handler)] {
        if (!fills) {
            ++failed_loads;
            if (handler) {
                handler(kNoAd, AdError{kNoFillCode, "No fill."});
            }
            return;
        }
        // The entry is complete before the handler gets the id, because the handler may ask
        // can_show or attach events straight away, as AdMobReward::on_loaded does.
        const AdId id = next_id_++;
        Ad& ad = ads_[id];
        ad.kind = kind;
        ad.state = State::loaded;
        ad.unit = unit;
        if (handler) {
            handler(id, std::nullopt);
        }
    });
}

bool HouseAds::next_load_fills(std::int32_t count) const {
    if (fill == "never") {
        return false;
    }
    // With fail_every at 3, loads 1 and 2 fill and load 3 fails, then 6 and so on. Zero or less
    // turns this off and also keeps the remainder from dividing by zero.
    return fail_every <= 0 || count % fail_every != 0;
}

// An advert leaves the loaded state when it is shown and nothing returns it there, so each can be
// shown once.
bool HouseAds::can_show(AdId ad) const {
    auto found = ads_.find(ad);
    return found != ads_.end() && found->second.kind != Kind::banner &&
           found->second.state == State::loaded;
}

void HouseAds::set_full_screen_events(AdId ad, FullScreenEvents events) {
    if (auto found = ads_.find(ad); found != ads_.end()) {
        found->second.events = std::move(events);
    }
}

void HouseAds::show(AdId ad, RewardHandler on_reward) {
    if (!can_show(ad)) {
        fail_show(ad, "The ad is not ready to be shown.");
        return;
    }
    Ad& shown = ads_.at(ad);
    const bool rewarded = shown.kind == Kind::rewarded;
    engine::Placement over_the_scene;
    over_the_scene.parent = scene().find_expected(shell::objects::kCanvas);
    engine::GameObject* card =
        scene().instantiate(rewarded ? rewarded_card : interstitial_card, over_the_scene).get();
    HouseAdCard* face = card != nullptr ? card->get_component<HouseAdCard>() : nullptr;
    if (face == nullptr) {
        if (card != nullptr) {
            // Without a HouseAdCard nothing would count down or report the close, so the object is
            // taken away again.
            card->remove();
        }
        // Marked done so can_show refuses it from now on; an owner such as AdMobReward then
        // releases it and loads another instead of keeping it.
        shown.state = State::done;
        fail_show(ad, "The house advert has no card to show.");
        return;
    }
    face->ad = ad;
    face->rewarded = rewarded;
    face->length = ad_length;
    face->auto_close = reward_close_delay;
    // The card's way back to this component, used for its two reports.
    face->platform = object_handle();
    shown.state = State::showing;
    shown.on_reward = std::move(on_reward);
    ++shows;
    post(0, ad, [this, ad] {
        if (const auto& opened = ads_.at(ad).events.opened) {
            opened();
        }
    });
}

void HouseAds::fail_show(AdId ad, std::string message) {
    const int code = ads_.contains(ad) ? kNoCardCode : kNotReadyCode;
    post(0, ad, [this, ad, code, message = std::move(message)] {
        if (const auto& failed = ads_.at(ad).events.failed_to_show) {
            failed(AdError{code, message});
        }
    });
}

// Erasing the entry also silences what is queued under its id, and later reports from a card find
// no entry and are ignored.
void HouseAds::release(AdId ad) {
    if (auto found = ads_.find(ad); found != ads_.end()) {
        scene().remove(found->second.strip);
        ads_.erase(found);
    }
}

void HouseAds::show_strip(Ad& banner) {
    // A banner loaded again keeps the strip it has. With no strip named, the load still counts as
    // filled but puts nothing on screen.
    if (banner_strip.empty() || banner.strip) {
        return;
    }
    engine::Placement under_canvas;
    under_canvas.parent = scene().find_expected(shell::objects::kCanvas);
    banner.strip = scene().instantiate(banner_strip, under_canvas);
}

// The state stays at showing, because the card remains up until card_closed. A card closed early
// never gets here and so earns nothing.
void HouseAds::card_finished(AdId ad) {
    auto found = ads_.find(ad);
    if (found == ads_.end() || found->second.kind != Kind::rewarded ||
        found->second.state != State::showing) {
        return;
    }
    ++rewards;
    post(0, ad, [this, ad] {
        if (const auto& reward = ads_.at(ad).on_reward) {
            reward(Reward{"reward", 1});
        }
    });
}

void HouseAds::card_closed(AdId ad) {
    auto found = ads_.find(ad);
    if (found == ads_.end() || found->second.state != State::showing) {
        return;
    }
    // Leaving the showing state first makes a repeated report return above, so closes and the
    // closed event count once per showing.
    found->second.state = State::done;
    ++closes;
    post(0, ad, [this, ad] {
        if (const auto& closed = ads_.at(ad).events.closed) {
            closed();
        }
    });
}

// Due times are measured on now_, the sum of frame times, so delays stand still while no frames
// run.
void HouseAds::post(double delay, AdId ad, std::function<void()> run) {
    pending_.push_back(Pending{now_ + delay, ad, std::move(run)});
}

void HouseAds::visit_fields(engine::FieldVisitor& fields) {
    fields.field("fill", fill);
    fields.field("fail_every", fail_every, 0, std::numeric_limits<std::int32_t>::max());
    fields.field("load_delay", load_delay);
    fields.field("init_delay", init_delay);
    fields.field("ad_length", ad_length);
    fields.field("reward_close_delay", reward_close_delay);
    fields.field("interstitial_card", interstitial_card);
    fields.field("rewarded_card", rewarded_card);
    fields.field("banner_strip", banner_strip);
    fields.field("main_thread_delivery", main_thread_delivery);
    fields.field("is_initialized", is_initialized);
    fields.field("banner_loads", banner_loads);
    fields.field("full_screen_loads", full_screen_loads);
    fields.field("failed_loads", failed_loads);
    fields.field("shows", shows);
    fields.field("rewards", rewards);
    fields.field("closes", closes);
    nlohmann::json held = nlohmann::json::array();
    for (const auto& [id, ad] : ads_) {
        // Both tables are indexed by the enum's value, so their order must follow the declarations
        // of Kind and State.
        static constexpr const char* kKinds[] = {"banner", "interstitial", "rewarded"};
        static constexpr const char* kStates[] = {"created", "loading", "loaded", "showing",
                                                  "done"};
        held.push_back({{"id", id},
                        {"kind", kKinds[static_cast<int>(ad.kind)]},
                        {"state", kStates[static_cast<int>(ad.state)]}});
    }
    fields.shown("held", held);
    fields.shown("pending", pending_.size());
}

}  // namespace ads
