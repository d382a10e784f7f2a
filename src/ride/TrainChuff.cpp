#include "ride/TrainChuff.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"

namespace ride {
namespace {

// A steam engine's four beats a turn of the wheels are not all alike: the first is the strongest.
constexpr std::array<float, 4> kAccent{1.0f, 0.6f, 0.8f, 0.6f};

}  // namespace

float TrainChuff::beats_per_second(float speed) {
    return speed < kStanding ? 0.0f : std::min(kMostBeats, kBeatsPerSpeed * speed);
}

void TrainChuff::on_start() {
    controller_ = find_controller(scene());
    audioSource_ = object().component_handle<engine::AudioSource>();
}

void TrainChuff::on_frame(float dt) {
    if (const GameControllerScript* ride = controller_.get()) {
        speed_densha = ride->speed_densha;
    }
    in_tunnel = train_in_tunnel();
    const float rate = beats_per_second(speed_densha);
    if (rate <= 0) {
        beat = 1;  // the first chuff comes as the train moves off
        return;
    }
    beat += rate * dt;
    if (beat < 1) {
        return;
    }
    // However long the frame, one chuff: a burst after a stall would only be noise.
    beat = std::fmod(beat, 1.0f);
    const float gain = kChuffGain * kAccent[static_cast<std::size_t>(chuffs) % kAccent.size()] *
                       (in_tunnel ? kTunnelGain : 1.0f);
    if (engine::AudioSource* source = audioSource_.get()) {
        source->play_one_shot(chuff, gain);
    }
    ++chuffs;
}

bool TrainChuff::train_in_tunnel() const {
    const engine::GameObject* tunnel = scene().find_with_tag(tags::kTunnel).get();
    if (tunnel == nullptr) {
        return false;
    }
    const engine::GameObject* train = scene().find_with_tag(tags::kTrain).get();
    const float train_x = train != nullptr ? train->position().x : 0.0f;
    return std::abs(tunnel->position().x - train_x) < kTunnelHalfWidth;
}

void TrainChuff::visit_fields(engine::FieldVisitor& fields) {
    fields.field("chuff", chuff.asset);
    fields.field("speed_densha", speed_densha);
    fields.field("beat", beat);
    fields.field("in_tunnel", in_tunnel);
    fields.field("chuffs", chuffs);
}

}  // namespace ride
