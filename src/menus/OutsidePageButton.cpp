/*
 * Resolves the address once at creation, so a tap only has to test for empty before leaving the
 * game.
 */
#include "menus/OutsidePageButton.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "shell/ID_Controller.h"
#include "shell/leave_game.h"

namespace menus {

void OutsidePageButton::on_create() {
    if (auto resolved = shell::resolve_link(address)) {
        address = std::move(*resolved);
    } else {
        log().warning(std::string(type_name()) + ".address: not a bundled page: " + address);
        // Empty marks the address as unusable: later taps then do nothing.
        address.clear();
    }
}

void OutsidePageButton::onClickAct() {
    if (!address.empty()) {
        shell::leave_game(scene(), address);
    }
}

void OutsidePageButton::visit_fields(engine::FieldVisitor& fields) {
    fields.field("address", address);
}

}  // namespace menus
