/*
 * Limits the ride's speed to the range the bar moves by, and shifts an object along its own up
 * direction until it passes the top and is removed.
 */
#include "bar/bar_rise.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace bar {
namespace {

constexpr float kRiseScale = 0.3f;
constexpr float kTopY = 10;

}  // namespace

void RiseSpeeds::read(float ride_speed) {
    speed = ride_speed;
    // A speed of 9.5 passes unchanged while 10 or more becomes 9. speed_btn is then held at 1 or
    // above, so a ride speed of 0 gives 0 and 1.
    speed_densha = ride_speed < 10 ? ride_speed : 9;
    speed_btn = std::max(speed_densha, 1.0f);
}

void RiseSpeeds::visit(engine::FieldVisitor& fields) {
    fields.field("speed", speed);
    fields.field("speed_densha", speed_densha);
    fields.field("speed_btn", speed_btn);
}

float rise_distance(float factor, float dt) {
    return factor * kRiseScale * dt;
}

bool rise(engine::GameObject& button, float factor, float dt) {
    const float distance = rise_distance(factor, dt);
    const float turn = engine::radians(button.rotation());
    // The up axis turned with the button: a rotation of 0 gives (0, 1), a quarter turn gives (-1,
    // 0).
    const engine::Vec3 up{-std::sin(turn), std::cos(turn), 0};
    button.set_position(button.position() + up * distance);
    if (button.position().y > kTopY) {
        button.remove();
        return true;
    }
    return false;
}

}  // namespace bar
