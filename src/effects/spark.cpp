/*
 * Runs two chained local moves, a fast one that slows down and a longer one that speeds up, and
 * removes the object after the second, about half a second in all.
 */
#include "effects/spark.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace effects {

void spark::on_create() {
    scene().tweens().set_capacity(800, 200);
}

void spark::on_start() {
    engine::TweenEngine& tweens = scene().tweens();
    const engine::ObjectHandle self = object_handle();
    engine::Scene& owner = scene();
    tweens.sequence()
        .append(tweens.move_x(self, 3, 0.2f).local().ease(engine::Ease::out_quint))
        .append(tweens.move_x(self, 12, 0.3f).local().ease(engine::Ease::in_quad))
        .on_complete([self, &owner] {
            // Works from the captured handle and scene, without touching this component.
            owner.log().info("Animation completed.");
            owner.remove(self);
        });
}

}  // namespace effects
