/*
 * Ties sounds and a single heart draw to the dinosaur. on_frame watches its x and starts the roar
 * through jikansa, while onClickAct handles taps separately. ikkai is cleared at the far left for
 * the next crossing; ikkai2 is not, so the heart is drawn for once.
 */
#include "road/tyrano_tap.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr std::string_view kTag = tags::kTyrano;
// The roar starts while the dinosaur crosses this unit, just before it comes into view.
constexpr float kEnterFrom = 22;
constexpr float kEnterTo = 23;
constexpr float kRearmBelow = -22;

}  // namespace

void tyrano_tap::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    anotherScript = find_heart_ledger(scene());
}

void tyrano_tap::on_frame(float) {
    const engine::GameObject* dinosaur = tagged(scene(), kTag);
    if (dinosaur == nullptr) {
        return;
    }
    const float x = dinosaur->position().x;
    // At 5 units a second the dinosaur needs 0.2 seconds for this unit, about 12 frames at 60 a
    // second; ikkai lets only the first of them start the roar.
    if (x > kEnterFrom && x < kEnterTo && ikkai == 0) {
        start_routine(jikansa(), "jikansa");
        ikkai = 1;
    }
    if (x < kRearmBelow) {
        ikkai = 0;
    }
}

engine::Routine tyrano_tap::jikansa() {
    co_await wait(0.05);
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
}

void tyrano_tap::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se2);
    }
    if (ikkai2 > 0) {
        return;
    }
    const int r = scene().random().range(0, 1);
    // Counted before the result is looked at, so the one draw is used up whatever it yields.
    ++ikkai2;
    if (r == 0) {
        give_heart(scene(), heart_get, object().position() + engine::Vec3{-2, 2, 0}, anotherScript);
    }
}

void tyrano_tap::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ikkai", ikkai);
    fields.field("ikkai2", ikkai2);
}

}  // namespace road
