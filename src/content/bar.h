#pragma once

#include <array>
#include <string_view>

#include "engine/math.h"
#include "ride/ride_names.h"

namespace engine {
class Scene;
class TemplateCatalog;
class GameObject;
}  // namespace engine

namespace content {

// The scene button bar, the back track, tunnels, crossings, roadside items, the background
// sweep, effects and the compass display.
void register_bar_templates(engine::TemplateCatalog& catalog);
// Adds "Ushiro_Densha", "Btn_controller", the compass display and, when one of its switches is
// set, the developer's background button. Runs after the ride's part of the scene.
void build_main_scene_bar(engine::Scene& scene);

// Gives a steam-train template its tap: densha_tap, its tap box and sound.
void equip_train_tap(engine::GameObject& train);

// The column of the bar: slot i of the 39 sits at bar_slot(i) under the canvas. A column
// refills when the trigger slot (in the main lane, which rises even while the train stands)
// passes kBarTriggerY, which puts the next column's first slot one spacing below the last slot
// of the old one.
inline constexpr int kBarSlots = ride::kColumnSlots;
inline constexpr float kBarSpacing = 1.7f;
inline constexpr float kBarTopY = 1 - 4 * kBarSpacing;
inline constexpr int kBarTriggerSlot = 34;
inline constexpr float kBarTriggerY = kBarTopY + (kBarSlots - kBarTriggerSlot) * kBarSpacing;
// The lanes run along the left edge (layout.h); the back-track buttons rise only while the
// train moves, so they keep a lane of their own.
inline constexpr float kBarZ = -1;

// Whistle slots the coal buttons may take over.
inline constexpr std::array<int, 3> kCoalSlots{9, 21, 33};

}  // namespace content
