/*
 * Passes the button's call on to suisui_up of the ride controller.
 */
#include "ride/speed_con_UP_BTN.h"

namespace ride {

void speed_con_UP_BTN::CallFunction() {
    controller_.call(&GameControllerScript::suisui_up);
}

}  // namespace ride
