/*
 * Finds the ads and consent backends in a scene and names consent states. Both lookups go through
 * one template, which searches the platform object's components by type and lends out a pointer,
 * or null.
 */
#include "ads/ads_platform.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace ads {
namespace {

// The result is borrowed from the scene, and callers have to expect null. With several matching
// components, the first in the list wins.
template <class Service>
Service* service_on_platform(const engine::Scene& scene) {
    const engine::GameObject* platform = scene.find(kPlatformObject).get();
    if (platform == nullptr) {
        return nullptr;
    }
    for (const auto& component : platform->components()) {
        // A component marked removed can still be in the list and must not be handed out.
        if (component->removed()) {
            continue;
        }
        if (auto* service = dynamic_cast<Service*>(component.get())) {
            return service;
        }
    }
    return nullptr;
}

}  // namespace

AdsService* ads_service(const engine::Scene& scene) {
    return service_on_platform<AdsService>(scene);
}

ConsentService* consent_service(const engine::Scene& scene) {
    return service_on_platform<ConsentService>(scene);
}

std::string_view consent_status_name(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::not_required:
            return "NotRequired";
        case ConsentStatus::required:
            return "Required";
        case ConsentStatus::obtained:
            return "Obtained";
        // Falls to the last return, which also catches a value outside the enumerators.
        case ConsentStatus::unknown:
            break;
    }
    return "Unknown";
}

}  // namespace ads
