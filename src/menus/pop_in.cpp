/*
 * Builds two-step scale sequences on the scene's tween engine and returns at once; the motion
 * plays afterwards, 0.7 s in all.
 */
#include "menus/pop_in.h"

#include "engine/scene.h"
#include "engine/tween.h"

namespace menus {

void pop_in(engine::Scene& scene, engine::ObjectHandle object, engine::Vec3 overshoot,
            engine::Vec3 rest) {
    engine::TweenEngine& tweens = scene.tweens();
    tweens.sequence()
        .append(tweens.scale(object, overshoot, 0.1f).ease(engine::Ease::out_back))
        .append(tweens.scale(object, rest, 0.6f).ease(engine::Ease::out_elastic))
        .bind(object);
}

// A joined tween runs alongside the one appended before it, so x and y reach 1.1 together, then
// return to 1 together.
void pop_in_xy(engine::Scene& scene, engine::ObjectHandle object) {
    engine::TweenEngine& tweens = scene.tweens();
    tweens.sequence()
        .append(tweens.scale_x(object, 1.1f, 0.1f).ease(engine::Ease::out_back))
        .join(tweens.scale_y(object, 1.1f, 0.1f).ease(engine::Ease::out_back))
        .append(tweens.scale_x(object, 1, 0.6f).ease(engine::Ease::out_elastic))
        .join(tweens.scale_y(object, 1, 0.6f).ease(engine::Ease::out_elastic))
        .bind(object);
}

}  // namespace menus
