/*
 * Lets a tapped work vehicle sound and draw for a heart, once each. The sound is played by the
 * line object, found by name in on_start, since it knows which kind is on the road.
 */
#include "road/work_tap.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {

void work_tap::on_start() {
    if (engine::GameObject* line = scene().find(objects::kWorkLine).get()) {
        anotherScript = line->component_handle<work_Script>();
    }
    anotherScript2 = find_heart_ledger(scene());
}

void work_tap::onClickAct() {
    if (ikkai == 0) {
        anotherScript.call(&work_Script::tap_audio);
        ikkai = 1;
    }
    if (ikkai2 > 0) {
        return;
    }
    // A draw of 0 to 19, so about one tapped vehicle in twenty gives a heart.
    const int r = scene().random().range(0, kHeartChance);
    ++ikkai2;
    if (r == 0) {
        give_heart(scene(), heart_get, object().position() + engine::Vec3{0, 1, 0}, anotherScript2);
    }
}

void work_tap::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ikkai", ikkai);
    fields.field("ikkai2", ikkai2);
}

}  // namespace road
