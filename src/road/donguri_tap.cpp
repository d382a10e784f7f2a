#include "road/donguri_tap.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"

namespace road {
namespace {

constexpr double kLifetime = 16;
constexpr double kGoneAfterTap = 0.4;

}  // namespace

void donguri_tap::on_create() {
    start_routine(jikansa2(), "jikansa2");
}

void donguri_tap::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    anotherScript = find_heart_ledger(scene());
}

// Each acorn removes itself, not the oldest acorn there is: at a high step rate two can be
// out at once, and a tap must take the one that was tapped.
engine::Routine donguri_tap::jikansa2() {
    co_await wait(kLifetime);
    object().remove();
}

engine::Routine donguri_tap::jikansa1() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    co_await wait(kGoneAfterTap);
    object().remove();
}

void donguri_tap::onClickAct() {
    start_routine(jikansa1(), "jikansa1");
    if (ikkai2 > 0) {
        return;
    }
    const int r = scene().random().range(0, kHeartChance);
    ++ikkai2;
    if (r == 0) {
        give_heart(scene(), heart_get, object().position() + engine::Vec3{0.5f, 0, 0},
                   anotherScript);
    }
}

void donguri_tap::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ikkai2", ikkai2);
}

}  // namespace road
