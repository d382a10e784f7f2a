/*
 * A tap logs, opens the page through the base, then shifts the panel back.
 */
#include "menus/Sell_linkBtnScript.h"

#include "engine/log.h"
#include "menus/sell_panel.h"

namespace menus {

void Sell_linkBtnScript::onClickAct() {
    log().info("googleplay");
    OutsidePageButton::onClickAct();
    shift_sell_panel(scene(), -kSellPanelShift);
}

}  // namespace menus
