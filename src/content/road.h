#pragma once

#include "engine/math.h"

namespace engine {
class Scene;
class TemplateCatalog;
}  // namespace engine

namespace content {

// Everything that drives, walks or flies past on the road side: the 120 cars of the two
// streams, the buses with their stop and stop-request sign, the emergency and work vehicles,
// the dinosaur, the UFO and its burst, the acorns, the tram and their heart-won markers.
void register_road_templates(engine::TemplateCatalog& catalog);
// The road's lines in "MainScene": both car streams, "BusObject", "KinkyuObject",
// "WorkObject", the dinosaur, "UFOObject", the acorns and the tram. Runs after the ride's part.
void build_main_scene_road(engine::Scene& scene);

// The smallest half side of a tap box on the road: 4.5% of the widest screen the game lays out
// for (21:9, 23.3 units across) is 1.05 units, rounded up.
inline constexpr float kRoadMinTapHalf = 0.55f;

}  // namespace content
