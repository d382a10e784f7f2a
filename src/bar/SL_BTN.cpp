/*
 * Forwards the tap to sl_henkou on the ride controller.
 */
#include "bar/SL_BTN.h"

namespace bar {

void SL_BTN::act() {
    anotherScript.call(&ride::GameControllerScript::sl_henkou);
}

}  // namespace bar
