#pragma once

#include <string_view>

#include "ads/AdsService.h"
#include "ads/ConsentService.h"

namespace engine {
class Scene;
}

namespace ads {

// The scene object that carries the ads and consent backends. The managers look it up at every
// use, so a backend removed with its scene is never called.
inline constexpr std::string_view kPlatformObject = "AdsPlatform";

AdsService* ads_service(const engine::Scene& scene);
ConsentService* consent_service(const engine::Scene& scene);

}  // namespace ads
