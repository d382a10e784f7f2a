/*
 * Passes the opening button's shift with the sign reversed.
 */
#include "menus/Sell_backBtnScript.h"

#include "menus/sell_panel.h"

namespace menus {

void Sell_backBtnScript::onClickAct() {
    shift_sell_panel(scene(), -kSellPanelShift);
}

}  // namespace menus
