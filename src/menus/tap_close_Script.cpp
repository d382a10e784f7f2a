/*
 * On a click, asks the scene to remove the first object tagged "howto".
 */
#include "menus/tap_close_Script.h"

#include "engine/scene.h"

namespace menus {

void tap_close_Script::onClickAct() {
    scene().remove_first_with_tag("howto");
}

}  // namespace menus
