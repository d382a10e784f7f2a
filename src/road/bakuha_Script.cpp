/*
 * Plays se once at start if the object has an AudioSource.
 */
#include "road/bakuha_Script.h"

#include "engine/game_object.h"

namespace road {

void bakuha_Script::on_start() {
    if (auto* source = object().get_component<engine::AudioSource>()) {
        source->play_one_shot(se);
    }
}

}  // namespace road
