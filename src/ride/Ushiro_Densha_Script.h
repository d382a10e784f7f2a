#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/GameControllerScript.h"
#include "ride/ride_names.h"

namespace ride {

// The trains on the back track: bullet and commuter trains in turn, each running from the left
// edge to x 50 and then replaced by the next.
class Ushiro_Densha_Script final : public engine::Component {
  public:
    static constexpr std::int32_t kZairaisen = 0;
    static constexpr std::int32_t kShinkansen = 1;

    std::string_view type_name() const override { return "Ushiro_Densha_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // Replaces the running train by one of `kind` at the next frame step, as the train buttons
    // ask; the turn after it goes to the other kind.
    void send_now(std::int32_t kind);

    std::vector<std::string> zairaisen;
    std::vector<std::string> shinkansen;
    std::int32_t zairaisen_variation = kLocalTrainKinds;
    std::int32_t shinkansen_variation = kBulletTrainKinds;
    std::int32_t densha_shitei = 0;
    std::int32_t ikkai2 = 0;  // which kind comes next: 0 commuter, 1 bullet
    float speed_densha = 0;
    float bg00_speed = 1.4f;
    float bg00speed_ac = 1;
    // A kind asked for by a button, or -1.
    std::int32_t yoyaku = -1;
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<GameControllerScript> controller;

  private:
    static constexpr float kStartX = -23;
    static constexpr float kEndX = 50;
    // Per frame step, so the back track moves even while the child's train stands.
    static constexpr float kOwnStep = 0.2f;

    void replace(std::int32_t kind);
    void place(const std::vector<std::string>& list, std::int32_t variation, float x);
};

}  // namespace ride
