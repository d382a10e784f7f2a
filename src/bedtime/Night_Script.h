#pragma once

#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace bedtime {

// The night laid over a scene when the day's play time is over: the evening light fades in, the
// stars and the moon come out, the sleeping train shows in its shed and a lullaby plays. It takes
// every tap, except on its copy of the scene's gear, which lies over the real one and presses it,
// so that a parent can still reach the support menu and the parents' page.
class Night_Script final : public engine::Component {
  public:
    static constexpr float kEveningAlpha = 0.82f;
    static constexpr float kFadeSeconds = 3;
    // When the shed pops up, as the light has mostly gone.
    static constexpr float kShedComesAfter = 0.7f * kFadeSeconds;

    std::string_view type_name() const override { return "Night_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void press_gear();

    // Shown at once (a launch into a day already over) or falling slowly (the ride's bedtime).
    bool at_once = false;
    // The scene's gear, by object name.
    std::string gear;
    engine::SoundClip lullaby;
    // The template lays everything out unseen (no light, no stars, a tiny shed); this is the
    // shed's size once it has popped up.
    float shed_scale = 1;
    engine::ObjectHandle evening;
    engine::ObjectHandle shed;
    engine::ObjectHandle gear_copy;

  private:
    void follow_gear();
};

}  // namespace bedtime
