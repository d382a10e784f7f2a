/*
 * Sets up the nightfall once in on_start as tweens with staggered delays, then on each frame keeps
 * the copied gear over the real one. With at_once the evening light stands at full strength
 * immediately and the waits for the dusk fall away. Pieces that are absent are skipped.
 */
#include "bedtime/Night_Script.h"

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tappable.h"
#include "engine/tween.h"

namespace bedtime {

void Night_Script::on_start() {
    const float fade = at_once ? 0.0f : kFadeSeconds;
    engine::TweenEngine& tweens = scene().tweens();
    if (engine::GameObject* light = evening.get()) {
        light->set_alpha(at_once ? kEveningAlpha : 0);
        if (!at_once) {
            tweens.fade(evening, kEveningAlpha, fade).ease(engine::Ease::in_quad);
        }
    }
    // The moon and the stars come out one by one as the light goes; the stars twinkle.
    int i = 0;
    for (const engine::ObjectHandle& below : object().children()) {
        engine::GameObject* piece = below.get();
        if (piece != nullptr && piece->name() == "moon") {
            tweens.fade(below, 1, 0.8f).delay(at_once ? 0.0f : fade * 0.5f);
        }
        if (piece == nullptr || !piece->name().starts_with("star")) {
            continue;
        }
        // The index counts stars only, so other children leave no gap. In the slow night the first
        // star starts after 1.8 seconds, the next after 2.05, then 2.3; at once they start at 0,
        // 0.25 and 0.5.
        const float delay = (at_once ? 0.0f : fade * 0.6f) + 0.25f * static_cast<float>(i++);
        tweens.sequence()
            .delay(delay)
            .append(tweens.fade(below, 1, 0.6f))
            .append(tweens.fade(below, 0.45f, 1.2f).ease(engine::Ease::in_quad))
            .append(tweens.fade(below, 1, 1.2f).ease(engine::Ease::out_quad))
            .loops(-1, engine::LoopType::restart)
            .bind(below);
    }
    if (shed.get() != nullptr) {
        tweens.scale(shed, {shed_scale, shed_scale, 1}, at_once ? 0.3f : 0.8f)
            .delay(at_once ? 0.0f : kShedComesAfter)
            .ease(engine::Ease::out_back);
    }
    if (auto* source = object().get_component<engine::AudioSource>()) {
        source->play_one_shot(lullaby);
    }
    // Places the copy now instead of leaving it where the template put it until the first
    // on_frame.
    follow_gear();
}

void Night_Script::on_frame(float dt) {
    (void)dt;
    follow_gear();
}

void Night_Script::follow_gear() {
    engine::GameObject* real = scene().find(gear).get();
    engine::GameObject* copy = gear_copy.get();
    if (copy == nullptr) {
        return;
    }
    // With no real gear found the copy is hidden, as it would have nothing to press.
    copy->set_active(real != nullptr);
    if (real != nullptr) {
        const engine::Vec3 at = real->position();
        // The copy keeps its own depth and takes only x and y from the real gear.
        copy->set_position({at.x, at.y, copy->position().z});
        copy->set_local_scale(real->local_scale());
    }
}

void Night_Script::press_gear() {
    engine::GameObject* real = scene().find(gear).get();
    if (real == nullptr) {
        return;
    }
    if (auto* tappable = real->get_component<engine::Tappable>(); tappable && tappable->on_click) {
        // Calls a copy, so the running handler stays alive even if it replaces on_click or removes
        // the gear.
        auto handler = tappable->on_click;
        handler();
    }
}

void Night_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("at_once", at_once);
    fields.field("gear", gear);
    fields.field("lullaby", lullaby.asset);
}

}  // namespace bedtime
