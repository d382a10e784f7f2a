#pragma once

namespace engine {
class Scene;
class TemplateCatalog;
}  // namespace engine

namespace content {

// The cards of the house adverts: "house_interstitial" and "house_rewarded".
void register_house_ad_templates(engine::TemplateCatalog& catalog);
// "AdsPlatform" with the house ads and consent services; the ad managers find it by name.
void add_ads_platform(engine::Scene& scene);
// "AdMobObject" with the rewarded-advert manager, where the banner and consent managers join it,
// and "AdMobInterstitial". Runs after the shell's part of the scene, whose "Canvas" it uses.
void add_ad_managers(engine::Scene& scene);

}  // namespace content
