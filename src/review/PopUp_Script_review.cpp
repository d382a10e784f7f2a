/*
 * On creation the object is scaled to 1.1 and then back to 1 with an elastic ease, in one sequence
 * bound to its handle.
 */
#include "review/PopUp_Script_review.h"

#include "engine/scene.h"
#include "engine/tween.h"

namespace review {

void PopUp_Script_review::on_create() {
    engine::TweenEngine& tweens = scene().tweens();
    const engine::ObjectHandle self = object_handle();
    tweens.sequence()
        .append(tweens.scale(self, {1.1f, 1.1f, 0}, 0.1f).ease(engine::Ease::out_back))
        .append(tweens.scale(self, {1, 1, 0}, 0.6f).ease(engine::Ease::out_elastic))
        .bind(self);
}

}  // namespace review
