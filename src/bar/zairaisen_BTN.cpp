/*
 * Sends a local train along the back track at once when tapped, or does nothing if the track isn't
 * found.
 */
#include "bar/zairaisen_BTN.h"

#include "engine/scene.h"
#include "ride/Ushiro_Densha_Script.h"
#include "ride/ride_names.h"

namespace bar {

void zairaisen_BTN::act() {
    if (auto* back_track =
            scene().find_component<ride::Ushiro_Densha_Script>(ride::objects::kBackTrack)) {
        back_track->send_now(ride::Ushiro_Densha_Script::kZairaisen);
    }
}

}  // namespace bar
