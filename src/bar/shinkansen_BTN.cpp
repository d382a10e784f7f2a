/*
 * Sends a bullet train along the back track at once when tapped, or does nothing if the track
 * isn't found.
 */
#include "bar/shinkansen_BTN.h"

#include "engine/scene.h"
#include "ride/Ushiro_Densha_Script.h"
#include "ride/ride_names.h"

namespace bar {

void shinkansen_BTN::act() {
    if (auto* back_track =
            scene().find_component<ride::Ushiro_Densha_Script>(ride::objects::kBackTrack)) {
        back_track->send_now(ride::Ushiro_Densha_Script::kShinkansen);
    }
}

}  // namespace bar
