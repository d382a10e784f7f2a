// The house adverts: a bright full-screen card of our own pictures over the scene, with a
// countdown and a close button, and the object that carries the house services.
#include <string>

#include "ads/AdMobInterstitial.h"
#include "ads/AdMobReward.h"
#include "ads/HouseAdCard.h"
#include "ads/HouseAds.h"
#include "ads/HouseConsent.h"
#include "ads/ads_platform.h"
#include "content/house_ads.h"
#include "engine/game_object.h"
#include "engine/modal.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/templates.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/TimeLeftClock.h"
#include "shell/shell_names.h"

namespace content {
namespace {

using engine::GameObject;

// Over every popup and alert, under the load panel.
constexpr float kCardZ = -5;

// Builds either kind of card: `rewarded` changes just the background and the words. The root
// carries the HouseAdCard component, which gets handles to the clock, the countdown and the close
// button as each is built.
void card(GameObject& root, bool rewarded) {
    root.set_local_position({0, 0, kCardZ});
    root.add_tag("house_ad");
    root.add_component<engine::SpriteRenderer>(rewarded ? "house_ad_rewarded" : "house_ad_card");
    // The whole screen belongs to the advert while it runs, popups underneath included.
    root.add_component<engine::Tappable>(engine::Vec2{40, 6}, [] {});
    root.add_component<engine::Modal>();
    auto& face = root.add_component<ads::HouseAdCard>();

    GameObject& words = *root.scene().create("words", root.handle()).get();
    words.set_local_position({0, 2.3f, -0.1f});
    const std::string key = rewarded ? "txt_house_reward" : "txt_house_break";
    // The words begin in English, and the component below holds both keys: a rewarded card has
    // "txt_house_reward_ja" and "txt_house_reward_en".
    words.add_component<engine::SpriteRenderer>(key + "_en");
    auto& language = words.add_component<shell::Sprite_Change_Script>();
    language.Sprite_Change_j = key + "_ja";
    language.Sprite_Change_e = key + "_en";

    GameObject& dots = *root.scene().create("time_left", root.handle()).get();
    dots.set_local_position({0, -2.6f, -0.05f});
    dots.add_component<engine::SpriteRenderer>("time_left_12");
    dots.add_component<shell::TimeLeftClock>();
    face.time_left = dots.component_handle<shell::TimeLeftClock>();

    GameObject& count = *root.scene().create("countdown", root.handle()).get();
    // Same x and y as the clock, but at -0.1 instead of -0.05, so the number is drawn over the
    // dots and not behind them.
    count.set_local_position({0, -2.6f, -0.1f});
    auto& digits = count.add_component<engine::TextLabel>();
    digits.height = 1.1f;
    face.countdown = count.component_handle<engine::TextLabel>();

    GameObject& close = *root.scene().create("close_btn", root.handle()).get();
    close.set_local_position({5.6f, 3.7f, -0.2f});
    close.add_component<engine::SpriteRenderer>("house_ad_close");
    // The script sits on the root and the tap on the child, so the press reaches it through a
    // handle captured by value; `face` is a local reference and must not be captured.
    const auto handle = root.component_handle<ads::HouseAdCard>();
    close.add_component<engine::Tappable>(engine::Vec2{0.7f, 0.7f},
                                          [handle] { handle.call(&ads::HouseAdCard::onClickAct); });
    face.close_button = close.handle();
}

}  // namespace

// Both names lead to the same builder, so a change in card() shows in both adverts.
void register_house_ad_templates(engine::TemplateCatalog& catalog) {
    catalog.add("house_interstitial", [](GameObject& root) { card(root, false); });
    catalog.add("house_rewarded", [](GameObject& root) { card(root, true); });
}

void add_ads_platform(engine::Scene& scene) {
    GameObject& platform = *scene.create(std::string(ads::kPlatformObject)).get();
    platform.add_component<ads::HouseAds>();
    platform.add_component<ads::HouseConsent>();
}

void add_ad_managers(engine::Scene& scene) {
    GameObject& managers = *scene.create("AdMobObject").get();
    auto& reward = managers.add_component<ads::AdMobReward>();
    // The canvas is looked up by name at this moment, so it has to be in the scene before this
    // function is called.
    reward.canvas = scene.find_expected(shell::objects::kCanvas);
    reward.Get_j = "Get_j";
    reward.Get_e = "Get_e";
    // The interstitial manager lives on an object of its own, apart from the reward manager.
    scene.create("AdMobInterstitial").get()->add_component<ads::AdMobInterstitial>();
}

}  // namespace content
