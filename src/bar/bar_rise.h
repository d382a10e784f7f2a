#pragma once

#include "engine/fields.h"

namespace engine {
class GameObject;
}

namespace bar {

// The speeds a rising button reads from the ride on each frame step.
struct RiseSpeeds {
    float speed = 0;         // the ride speed as read
    float speed_densha = 0;  // the same, with 10 and above counted as 9
    float speed_btn = 0;     // speed_densha held at 1 or more

    void read(float ride_speed);
    // World units per second, before the common 0.3 factor.
    float factor(bool floor) const { return floor ? speed_btn : speed_densha; }
    void visit(engine::FieldVisitor& fields);
};

// How far a button rises in dt at that factor.
float rise_distance(float factor, float dt);

// Moves a button up along its own vertical axis by factor × 0.3 × dt and removes it once it has
// left the top of the screen. Returns true when it was removed.
bool rise(engine::GameObject& button, float factor, float dt);

}  // namespace bar
