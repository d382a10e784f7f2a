/*
 * Passes a tap on to the vehicle's animator and to the emergency line, then draws for a heart. The
 * run flag lives on the line, because the line works out the steps.
 */
#include "road/kinkyu_tap.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {

void kinkyu_tap::on_start() {
    anim = object().component_handle<engine::Animator>();
    if (engine::GameObject* line = scene().find(objects::kKinkyuLine).get()) {
        anotherScript = line->component_handle<kinkyu_Script>();
    }
    anotherScript2 = find_heart_ledger(scene());
}

void kinkyu_tap::onClickAct() {
    // ikkai guards the run and ikkai2 the heart draw; neither is reset here, so each happens once
    // per vehicle.
    if (ikkai == 0) {
        if (auto* machine = anim.get()) {
            machine->set_bool("tap_kinkyu", true);
        }
        // Without a line the lights still come on, but there is no dash or sound.
        if (auto* line = anotherScript.get()) {
            line->Tap_kinkyu() = 1;
            line->tap_audio();
        }
        ikkai = 1;
    }
    if (ikkai2 > 0) {
        return;
    }
    const int r = scene().random().range(0, kHeartChance);
    ++ikkai2;
    if (r == 0) {
        give_heart(scene(), heart_get, object().position() + engine::Vec3{0, 1, 0}, anotherScript2);
    }
}

void kinkyu_tap::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ikkai", ikkai);
    fields.field("ikkai2", ikkai2);
}

}  // namespace road
