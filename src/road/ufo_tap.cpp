/*
 * Ends a UFO's visit early when it is tapped: the burst takes its place, the line stops moving it,
 * and a heart draw follows. on_start has to run first, as it fills both handles.
 */
#include "road/ufo_tap.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {

void ufo_tap::on_start() {
    if (engine::GameObject* line = scene().find(objects::kUfoLine).get()) {
        anotherScript = line->component_handle<ufo_Script>();
    }
    anotherScript2 = find_heart_ledger(scene());
}

void ufo_tap::onClickAct() {
    if (engine::GameObject* ufo = tagged(scene(), tags::kUfo)) {
        copy_at(scene(), UFO_bakuha, ufo->position());
        ufo->remove();
    }
    // The line's own timer still runs after a tap; this flag stops the random steps at once.
    if (auto* line = anotherScript.get()) {
        line->Ikkai() = 1;
    }
    if (scene().random().range(0, 1) == 0) {
        give_heart(scene(), heart_get, object().position(), anotherScript2);
    }
}

}  // namespace road
