#pragma once

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/GameControllerScript.h"
#include "ride/ride_names.h"

namespace ride {

// The ride controller every ride component reaches through "BgController".
inline engine::ComponentHandle<GameControllerScript> find_controller(const engine::Scene& scene) {
    if (engine::GameObject* holder = scene.find(ride::objects::kController).get()) {
        return holder->component_handle<GameControllerScript>();
    }
    return {};
}

}  // namespace ride
