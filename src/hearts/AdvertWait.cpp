/*
 * Feeds a popup's clock on every frame with the seconds left of one advert cooldown, read from the
 * ledger component that on_start looks up by object name.
 */
#include "hearts/AdvertWait.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "hearts/heart_controller_Script.h"
#include "hearts/hearts_names.h"
#include "shell/TimeLeftClock.h"
#include "shell/field_views.h"

namespace hearts {

void AdvertWait::on_start() {
    if (engine::GameObject* found = scene().find(objects::kLedger).get()) {
        ledger = found->component_handle<heart_controller_Script>();
    }
    // Fills the clock during start, so it does not wait for the first frame step.
    on_frame(0);
}

void AdvertWait::on_frame(float) {
    const heart_controller_Script* source = ledger.get();
    shell::TimeLeftClock* face = clock.get();
    // With either handle empty the clock is left untouched.
    if (source != nullptr && face != nullptr) {
        face->show(source->advert_wait_left(entry), heart_controller_Script::kAdvertCooldown);
    }
}

void AdvertWait::visit_fields(engine::FieldVisitor& fields) {
    fields.field("entry", entry, 1, 2);
    fields.shown("clock", shell::component_view(clock));
    fields.shown("ledger", shell::component_view(ledger));
}

}  // namespace hearts
