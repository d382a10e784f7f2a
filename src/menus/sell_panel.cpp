/*
 * Moves the scene object "sell_btn" along z relative to where it stands, so repeated calls add up;
 * a scene without it is left alone.
 */
#include "menus/sell_panel.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace menus {

void shift_sell_panel(engine::Scene& scene, float by) {
    if (engine::GameObject* panel = scene.find("sell_btn").get()) {
        engine::Vec3 at = panel->position();
        at.z += by;
        panel->set_position(at);
    }
}

}  // namespace menus
