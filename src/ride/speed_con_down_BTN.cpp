/*
 * Passes the button's call on to suisui_down of the ride controller.
 */
#include "ride/speed_con_down_BTN.h"

namespace ride {

void speed_con_down_BTN::CallFunction() {
    controller_.call(&GameControllerScript::suisui_down);
}

}  // namespace ride
