// The house banner strip, the house consent form, and the banner and consent managers on
// "AdMobObject".
#include <string>

#include "ads/AdGDPR.h"
#include "ads/AdMobReward.h"
#include "ads/GoogleAds.h"
#include "ads/HouseAds.h"
#include "ads/HouseConsent.h"
#include "ads/HouseConsentForm.h"
#include "ads/ads_platform.h"
#include "content/corner.h"
#include "engine/modal.h"
#include "engine/templates.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/shell_names.h"

namespace content {
namespace {

using engine::GameObject;
using namespace corner;

// Over the scenery, under every button, so no control a child needs is ever covered; it takes
// no taps, which reach whatever lies under it.
constexpr float kBannerZ = -0.5f;
constexpr float kBannerY = -4.72f;

// A picture in the device's language.
GameObject& words(GameObject& parent, const std::string& name, engine::Vec3 at,
                  const std::string& key) {
    // The English picture is only the starting one; the component below holds the names for both
    // languages. For the key "testmode" they are "txt_testmode_ja" and "txt_testmode_en".
    GameObject& made = picture(parent, name, at, text_sprite(key, false));
    auto& face = made.add_component<shell::Sprite_Change_Script>();
    face.Sprite_Change_j = text_sprite(key, true);
    face.Sprite_Change_e = text_sprite(key, false);
    return made;
}

// The root carries the panel, the modal and the form component, and the two buttons only forward
// presses to that component.
void consent_form(GameObject& root) {
    root.set_local_position({0, 0, kGateZ});
    root.add_tag("consent_form");
    root.add_component<engine::Modal>();
    root.add_component<engine::SpriteRenderer>("popup_panel");
    swallow_presses(root, {20, 6});
    root.add_component<ads::HouseConsentForm>();
    words(root, "title", {0, 1.9f, -0.1f}, "consent_title");
    words(root, "note", {0, 0.7f, -0.1f}, "consent_note");
    // A smaller z is nearer the camera. The texts lie 0.1 in front of the panel and the buttons
    // 0.2, and a button's own words end up at 0.25, so nothing is hidden by what it lies on.
    GameObject& yes = picture(root, "agree_btn", {-2.1f, -1.3f, -0.2f}, "pill_green");
    words(yes, "words", {0, 0.05f, -0.05f}, "consent_yes");
    // Both buttons capture this one handle by value, so it has to be taken after the form
    // component has been added.
    const auto handle = root.component_handle<ads::HouseConsentForm>();
    yes.add_component<engine::Tappable>(
        engine::Vec2{2.0f, 0.6f}, [handle] { handle.call(&ads::HouseConsentForm::onClickAgree); });
    // The buttons mirror each other at x -2.1 and 2.1 with a half width of 2.0, so each tap box
    // ends 0.1 short of the centre and the two cannot overlap.
    GameObject& no = picture(root, "disagree_btn", {2.1f, -1.3f, -0.2f}, "pill_blue");
    words(no, "words", {0, 0.05f, -0.05f}, "consent_no");
    no.add_component<engine::Tappable>(engine::Vec2{2.0f, 0.6f}, [handle] {
        handle.call(&ads::HouseConsentForm::onClickDisagree);
    });
}

}  // namespace

// The three names registered here are the strings that add_banner_and_consent hands to the
// components, so a rename has to be made in both places.
void register_banner_templates(engine::TemplateCatalog& catalog) {
    catalog.add("house_banner", [](GameObject& root) {
        root.set_local_position({0, kBannerY, kBannerZ});
        root.set_local_scale({1, 0.55f, 1});
        root.add_tag("house_banner");
        root.add_component<engine::SpriteRenderer>("banner_strip");
        // Undoes the strip's vertical squash for the words: 0.8 / 0.55 times the parent's 0.55
        // gives 0.8, the same as the horizontal scale, so the letters keep their proportions.
        words(root, "words", {0, 0, -0.01f}, "banner_words")
            .set_local_scale({0.8f, 0.8f / 0.55f, 1});
    });
    catalog.add("house_consent_form", consent_form);
    catalog.add("testmode_popup", [](GameObject& root) {
        root.set_local_position({-6.0f, -3.4f, kButtonZ});
        root.add_tag("testmode_popup");
        root.add_component<engine::SpriteRenderer>("pill_blue");
        words(root, "words", {0, 0.05f, -0.05f}, "testmode");
    });
}

// Expects "AdMobObject" to exist already and does nothing without it. The reward component is not
// added here either; the consent manager only gets a handle to it.
void add_banner_and_consent(engine::Scene& scene) {
    GameObject* holder = scene.find("AdMobObject").get();
    if (holder == nullptr) {
        return;
    }
    // Added before the consent manager, which needs a handle to this component.
    auto& banner = holder->add_component<ads::GoogleAds>();
    banner.canvas = scene.find_expected(shell::objects::kCanvas);
    banner.testmode_popup = "testmode_popup";
    auto& consent = holder->add_component<ads::AdGDPR>();
    consent.adMobBanner = holder->component_handle<ads::GoogleAds>();
    consent.adMobReward = holder->component_handle<ads::AdMobReward>();
    // The house components live on a separate platform object and may be absent, in which case
    // their template names are simply not set.
    if (auto* house = scene.find_component<ads::HouseAds>(std::string(ads::kPlatformObject))) {
        house->banner_strip = "house_banner";
    }
    if (auto* house = scene.find_component<ads::HouseConsent>(std::string(ads::kPlatformObject))) {
        house->form = "house_consent_form";
    }
}

}  // namespace content
