#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace menus {

// The sell panel "sell_btn" sits this far behind the camera until it is shown.
inline constexpr float kSellPanelShift = 30;

// Moves "sell_btn" along the depth axis (world position); x and y stay.
void shift_sell_panel(engine::Scene& scene, float by);

}  // namespace menus
