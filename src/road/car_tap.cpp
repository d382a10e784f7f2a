/*
 * Answers each tap with a sound and a short hop, while ikkai2 limits the heart draw to the first
 * tap.
 */
#include "road/car_tap.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"

namespace road {
namespace {

constexpr float kHop = 0.3f;

}  // namespace

void car_tap::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    anotherScript = find_heart_ledger(scene());
}

void car_tap::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    move_y(object(), kHop);
    start_routine(jikansa(), "jikansa");
    if (ikkai2 > 0) {
        return;
    }
    const int r = scene().random().range(0, kHeartChance);
    // Counted before the result is looked at, so a first tap that wins nothing still uses up the
    // chance.
    ++ikkai2;
    if (r == 0) {
        give_heart(scene(), heart_get, object().position() + engine::Vec3{0, 1, 0}, anotherScript);
    }
}

engine::Routine car_tap::jikansa() {
    co_await wait(0.05);
    // Takes back only the height, so x movement made during the hop is kept.
    move_y(object(), -kHop);
}

void car_tap::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ikkai2", ikkai2);
}

}  // namespace road
