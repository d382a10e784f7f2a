#include "bar/zairaisen_BTN.h"

#include "engine/scene.h"
#include "ride/Ushiro_Densha_Script.h"

namespace bar {

void zairaisen_BTN::act() {
    if (auto* back_track = scene().find_component<ride::Ushiro_Densha_Script>("Ushiro_Densha")) {
        back_track->send_now(ride::Ushiro_Densha_Script::kZairaisen);
    }
}

}  // namespace bar
