#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ads {

// One advert the service holds for the game: a banner or a full-screen advert. 0 is none.
using AdId = std::uint64_t;
inline constexpr AdId kNoAd = 0;

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
};

// What the service says a rewarded advert earned; the game grants its own amount.
struct Reward {
    std::string type;
    int amount = 0;
};

enum class BannerPosition { bottom, top };

// The anchored adaptive banner: the full width of the screen in the current orientation.
struct BannerSize {
    int width_px = 0;
};

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failed_to_load;
};

struct FullScreenEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const AdError&)> failed_to_show;
};

// Called once per load: an advert and no error, or no advert and the error.
using LoadHandler = std::function<void(AdId ad, const std::optional<AdError>& error)>;
using RewardHandler = std::function<void(const Reward& reward)>;

// The advertising service as the managers speak to it. Every handler and event runs on the main
// thread, inside a frame step of the scene, never inside the call that asked for it, so a handler
// may load, show or release adverts freely.
class AdsService {
  public:
    virtual ~AdsService() = default;

    // Asked once before initializing; the events come on the main thread either way.
    virtual void set_main_thread_delivery(bool on) = 0;
    virtual void initialize(std::function<void()> done) = 0;
    virtual bool initialized() const = 0;

    virtual AdId create_banner(const std::string& unit, BannerSize size,
                               BannerPosition position) = 0;
    virtual void set_banner_events(AdId banner, BannerEvents events) = 0;
    virtual void load_banner(AdId banner, const AdRequest& request) = 0;

    virtual void load_interstitial(const std::string& unit, const AdRequest& request,
                                   LoadHandler handler) = 0;
    virtual void load_rewarded(const std::string& unit, const AdRequest& request,
                               LoadHandler handler) = 0;
    // True when `ad` is a loaded full-screen advert that has not been shown yet.
    virtual bool can_show(AdId ad) const = 0;
    virtual void set_full_screen_events(AdId ad, FullScreenEvents events) = 0;
    // Shows a full-screen advert; a rewarded one calls `on_reward` when it has been watched to
    // its end. Showing what cannot be shown reports failed_to_show.
    virtual void show(AdId ad, RewardHandler on_reward = {}) = 0;

    // Drops an advert of any kind; its handlers and events are never called afterwards.
    virtual void release(AdId ad) = 0;
};

}  // namespace ads
