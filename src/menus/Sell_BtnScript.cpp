/*
 * Passes the positive shift; the back button passes its negative.
 */
#include "menus/Sell_BtnScript.h"

#include "menus/sell_panel.h"

namespace menus {

void Sell_BtnScript::onClickAct() {
    shift_sell_panel(scene(), +kSellPanelShift);
}

}  // namespace menus
