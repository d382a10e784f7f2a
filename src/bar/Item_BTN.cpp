/*
 * Refreshes the background set index on each frame and again at the tap, then copies that set's
 * template.
 */
#include "bar/Item_BTN.h"

namespace bar {

void Item_BTN::on_frame(float dt) {
    Bg_serect = current_set();
    BarButton::on_frame(dt);
}

void Item_BTN::act() {
    Bg_serect = current_set();
    copy_for_set(bg_kirikae, Bg_serect);
}

void Item_BTN::visit_own_fields(engine::FieldVisitor& fields) {
    fields.field("Bg_serect", Bg_serect, 0, ride::kBackgroundSets - 1);
}

}  // namespace bar
