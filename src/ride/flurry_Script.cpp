#include "ride/flurry_Script.h"

#include <cmath>

#include "engine/game_object.h"

namespace ride {

void flurry_Script::on_frame(float dt) {
    clock_ += dt;
    int i = 0;
    for (engine::ObjectHandle child : object().children()) {
        engine::GameObject* flake = child.get();
        if (flake == nullptr) {
            continue;
        }
        // Each flake swings in its own phase so the fall does not look drilled.
        const float phase = clock_ * 1.7f + static_cast<float>(i++) * 0.9f;
        engine::Vec3 p = flake->local_position();
        p.y -= fall * dt;
        p.x += (drift + sway * std::cos(phase)) * dt;
        if (p.y < bottom) {
            p.y = top;
            // Spread the comebacks without drawing from the ride's random numbers.
            p.x = std::fmod(p.x + 7.3f * static_cast<float>(i) + 2 * half_width, 2 * half_width) -
                  half_width;
        }
        if (p.x > half_width) {
            p.x -= 2 * half_width;
        }
        flake->set_local_position(p);
        flake->set_local_rotation(flake->local_rotation() + 60 * dt);
    }
}

void flurry_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("fall", fall);
    fields.field("drift", drift);
    fields.field("sway", sway);
    fields.field("top", top);
    fields.field("bottom", bottom);
    fields.field("half_width", half_width);
}

}  // namespace ride
