#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "shell/Audio_Controller.h"
#include "special/fire_box_Script.h"

namespace special {

// What every piece thrown into the firebox shares: it flies there spinning and fading, and the
// door opens as it nears and shuts half a second later, a clunk each time. Kinds that do more
// as the door shuts say so in door_shut().
class FireboxFlight : public engine::Component {
  public:
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    engine::ComponentHandle<shell::Audio_Controller> SE_script;
    // The transform that flies; the scene points it at the piece itself.
    engine::ObjectHandle targetTransform;
    float moveDuration = 1.5f;
    float fadeDuration = 0.3f;
    float rotationDuration = 2;
    engine::ComponentHandle<fire_box_Script> Fire_box;
    engine::Vec3 newPosition{};

  protected:
    virtual void door_shut() {}
    virtual void visit_own_fields(engine::FieldVisitor& fields) { (void)fields; }

  private:
    engine::Routine jikansa();
};

}  // namespace special
