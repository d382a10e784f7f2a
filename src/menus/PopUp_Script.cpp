/*
 * Starts the bounce on x and y when the popup starts.
 */
#include "menus/PopUp_Script.h"

#include "menus/pop_in.h"

namespace menus {

void PopUp_Script::on_start() {
    pop_in_xy(scene(), object_handle());
}

}  // namespace menus
