#pragma once

#include "engine/game_object.h"

namespace ride {

// Stations ride with layer bg00 and leave the scene once they are past this x.
inline constexpr float kStationGone = 30;

// Moves a station along x by its speed this frame step; true when it has left and was removed.
inline bool move_station(engine::GameObject& station, float speed_ac, float dt) {
    engine::Vec3 p = station.position();
    p.x += speed_ac * dt;
    station.set_position(p);
    if (p.x > kStationGone) {
        station.remove();
        return true;
    }
    return false;
}

}  // namespace ride
