#include "bar/tunnel_BTN.h"

namespace bar {

void tunnel_BTN::act() {
    Bg_serect = current_set();
    copy_for_set(bg_kirikae, Bg_serect);
    // A big train would not fit through the portal.
    reset_train_scale();
    if (auto* ride = controller()) {
        ride->tunnel_set = 1;
    }
}

void tunnel_BTN::visit_own_fields(engine::FieldVisitor& fields) {
    fields.field("Bg_serect", Bg_serect, 0, ride::kBackgroundSets - 1);
}

}  // namespace bar
