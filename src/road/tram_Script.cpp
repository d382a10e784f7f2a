/*
 * Alternates between waiting and watching. The jikansa routine waits and calls send, which copies
 * a tram and sets ikkai; on_frame then watches the tram until it is gone, clears ikkai and starts
 * the next wait.
 */
#include "road/tram_Script.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr std::string_view kTag = tags::kTram;
// The tram's own speed as it comes in (tram_tap's speed_1) and the road's factor.
constexpr float kTramSpeed = 5.7f;
constexpr float kRoadFactor = 1.8f;

}  // namespace

void tram_Script::on_start() {
    anotherScript = ride::find_controller(scene());
    machijikan = static_cast<std::int32_t>(kFirstWait);
    start_routine(jikansa(kFirstWait), "jikansa");
}

engine::Routine tram_Script::jikansa(double seconds) {
    co_await wait(seconds);
    send();
}

void tram_Script::send() {
    const auto* ride = anotherScript.get();
    const float speed = ride != nullptr ? ride->speed_densha : 0;
    // The turning point is 5.7 / 1.8, about 3.17: speed 3 gives -0.3 and the right edge, speed 4
    // gives 1.5 and the left. Without a ride the speed counts as 0, so the right.
    const bool from_left = speed * kRoadFactor - kTramSpeed > 0;
    const float x = from_left ? kLeftEdge : kRightEdge;
    if (copy_at(scene(), tram, {x, ichi_y_1, ichi_z_1})) {
        ikkai = 1;
    }
}

void tram_Script::on_frame(float) {
    if (ikkai == 0) {
        return;
    }
    engine::GameObject* out = tagged(scene(), kTag);
    // The limit of 25 lies outside the entry edges at 23, so a new tram is not taken away at once.
    // A tram that has vanished also ends the watch.
    if (out != nullptr && std::abs(out->position().x) <= kGoneBeyond) {
        return;
    }
    if (out != nullptr) {
        out->remove();
    }
    // Must be cleared here, or the next frame step would start another wait.
    ikkai = 0;
    machijikan = scene().random().range(kShortestWait, kLongestWait);
    start_routine(jikansa(machijikan), "jikansa");
}

void tram_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ichi_y_1", ichi_y_1);
    fields.field("ichi_z_1", ichi_z_1);
    fields.field("machijikan", machijikan);
    fields.field("ikkai", ikkai);
}

}  // namespace road
