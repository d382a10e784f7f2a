#pragma once

#include <cstdint>
#include <string>

#include "engine/handle.h"
#include "ride/GameControllerScript.h"
#include "ride/densha_tap.h"
#include "special/FireboxFlight.h"

namespace special {

// A thrown piece of a caught additive. It flies like a lump of coal; as the door shuts it bangs,
// gives the ride its grade's speed and gauge flag, jerks the train and lets a spark fly.
class tenkazai_piece : public FireboxFlight {
  public:
    using GradeFlag = std::int32_t& (ride::GameControllerScript::*)();

    tenkazai_piece(float point, GradeFlag flag) : point_(point), flag_(flag) {}

    void on_start() override;

    std::string spark;
    engine::ComponentHandle<ride::GameControllerScript> GameController;
    engine::ComponentHandle<ride::densha_tap> densha;

  protected:
    void door_shut() override;
    void visit_own_fields(engine::FieldVisitor& fields) override;

  private:
    float point_;
    GradeFlag flag_;
};

}  // namespace special
