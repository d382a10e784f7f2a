/*
 * A tap opens the page through the base, then logs it.
 */
#include "menus/MiraboPplinkBtnScript.h"

#include "engine/log.h"

namespace menus {

void MiraboPplinkBtnScript::onClickAct() {
    OutsidePageButton::onClickAct();
    log().info("タッチされたにゃー");
}

}  // namespace menus
