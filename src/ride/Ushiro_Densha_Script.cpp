/*
 * Keeps a train running on the back track. on_start places the first, and on_frame moves it, found
 * by its tag, until it reaches kEndX or send_now has left a request in yoyaku; replace then swaps
 * it and sets ikkai2 for the turn after.
 */
#include "ride/Ushiro_Densha_Script.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"

namespace ride {
namespace {

constexpr std::string_view kTag = tags::kBackTrain;
constexpr float kTrackY = -0.8f;
constexpr float kTrackZ = 36;

}  // namespace

void Ushiro_Densha_Script::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    controller = find_controller(scene());
    place(shinkansen, shinkansen_variation, object().position().x);
}

void Ushiro_Densha_Script::on_frame(float dt) {
    // Uses the speed read in the previous step, so a change reaches the back train one step later.
    bg00speed_ac = speed_densha * bg00_speed;
    engine::GameObject* train = scene().find_with_tag(kTag).get();
    if (const auto* ride = controller.get()) {
        speed_densha = ride->speed_densha;
    }
    if (yoyaku >= 0) {
        const std::int32_t kind = yoyaku;
        // Cleared before the swap so that one request brings one train.
        yoyaku = -1;
        replace(kind);
        return;
    }
    if (train == nullptr) {
        return;
    }
    engine::Vec3 position = train->position();
    if (position.x < kEndX) {
        // With speed_densha 2 held steady and dt 0.05 this adds 0.14 for the ride's speed and 0.2
        // of its own, 0.34 in all.
        position.x += bg00speed_ac * dt + kOwnStep;
        train->set_position(position);
        return;
    }
    replace(ikkai2 == 0 ? kZairaisen : kShinkansen);
}

void Ushiro_Densha_Script::send_now(std::int32_t kind) {
    if (kind == kZairaisen || kind == kShinkansen) {
        yoyaku = kind;
    }
}

void Ushiro_Densha_Script::replace(std::int32_t kind) {
    // The old train goes first, so that the tag search does not meet two trains.
    scene().remove_first_with_tag(kTag);
    if (kind == kZairaisen) {
        place(zairaisen, zairaisen_variation, kStartX);
        ikkai2 = 1;
    } else {
        place(shinkansen, shinkansen_variation, kStartX);
        ikkai2 = 0;
    }
}

void Ushiro_Densha_Script::place(const std::vector<std::string>& list, std::int32_t variation,
                                 float x) {
    densha_shitei = scene().random().range(0, variation);
    // The variation count is held apart from the list, so the index is checked; outside the list
    // no train is placed, and on_frame then waits for send_now.
    if (densha_shitei < 0 || static_cast<std::size_t>(densha_shitei) >= list.size()) {
        return;
    }
    engine::Placement placement;
    placement.position = engine::Vec3{x, kTrackY, kTrackZ};
    scene().instantiate(list[densha_shitei], placement);
}

void Ushiro_Densha_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("zairaisen_variation", zairaisen_variation, 1, kLocalTrainKinds);
    fields.field("shinkansen_variation", shinkansen_variation, 1, kBulletTrainKinds);
    fields.field("densha_shitei", densha_shitei, 0,
                 std::max(kLocalTrainKinds, kBulletTrainKinds) - 1);
    fields.field("ikkai2", ikkai2);
    fields.field("speed_densha", speed_densha);
    fields.field("bg00_speed", bg00_speed);
    fields.field("bg00speed_ac", bg00speed_ac);
    fields.field("yoyaku", yoyaku, -1, kShinkansen);
}

}  // namespace ride
