#pragma once

#include <cstdint>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "ride/Eki_gage.h"
#include "ride/GameControllerScript.h"

namespace ride {

// A station called up by the station button: it comes in with layer bg00, drives the station
// gauge and its approach sound, and in auto mode stops the train and sends it off again.
class Eki_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Eki_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void GetValue();
    void GetValue2();
    void SetValue(std::int32_t value);
    void CallFunction_Down_Eki();
    void CallFunction_Eki_stop();
    void CallFunction_Eki_Start();

    float speed_densha = 0;
    float mascon_mode = 0;
    float bg00_speed = 1.4f;
    float bg00speed_ac = 1;
    float ekisha_x = 0;
    std::int32_t gage_ikkai = 0;
    std::int32_t teishi = 0;
    std::int32_t hassha_ikkai = 0;
    engine::ComponentHandle<engine::AudioSource> audioSource;

  private:
    void send_stage(std::int32_t stage);
    engine::Routine densha_start();

    engine::ComponentHandle<GameControllerScript> controller_;
    engine::ComponentHandle<Eki_gage> gauge_;
};

}  // namespace ride
