/*
 * Passes the tap on to boost_up of the train's densha_tap, and does nothing if the train or that
 * component is absent.
 */
#include "bar/Linear_BTN.h"

#include "engine/scene.h"
#include "ride/densha_tap.h"
#include "ride/ride_names.h"

namespace bar {

void Linear_BTN::act() {
    if (engine::GameObject* train = scene().find_with_tag(ride::tags::kTrain).get()) {
        if (auto* tap = train->get_component<ride::densha_tap>()) {
            tap->boost_up();
        }
    }
}

}  // namespace bar
