/*
 * Passes a tap on the button to the ride controller's sl_henkou.
 */
#include "scenery/SL_BTN.h"

namespace scenery {

void SL_BTN::act() {
    anotherScript.call(&ride::GameControllerScript::sl_henkou);
}

}  // namespace scenery
