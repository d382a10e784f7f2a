/*
 * Moves the tram along the road each frame and answers a tap with a sound and a short hop.
 * on_start looks up the handles that on_frame and onClickAct read later. migi_idou carries the
 * choice between the two speeds from one frame to the next.
 */
#include "road/tram_tap.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr float kSlowFrom = 2;
constexpr float kSlowUntil = 5;

void set_y(engine::GameObject& object, float y) {
    engine::Vec3 p = object.position();
    p.y = y;
    object.set_position(p);
}

}  // namespace

void tram_tap::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    anotherScript = ride::find_controller(scene());
}

void tram_tap::on_frame(float dt) {
    if (const auto* ride = anotherScript.get()) {
        speed_densha = ride->speed_densha;
    }
    const engine::GameObject* tram = tagged(scene(), tags::kTram);
    if (tram == nullptr) {
        return;
    }
    const float x = tram->position().x;
    float k = 0;
    // At train speed 3 and the default values the road term is 3 * 1.8 = 5.4: the tram drifts left
    // at 5.4 - 5.7 = -0.3 units a second down to x 2, then right at 5.4 - 4.5 = 0.9 up to x 5. The
    // gap between the limits keeps it from switching every frame.
    if (migi_idou == 1) {
        if (x < kSlowUntil) {
            k = speed_2;
        } else {
            migi_idou = 0;
            return;
        }
    }
    if (migi_idou == 0) {
        if (x > kSlowFrom) {
            k = speed_1;
        } else {
            migi_idou = 1;
            return;
        }
    }
    fb_02_speed_ac = (speed_densha * fb_02_speed - k) * dt;
    move_x(object(), fb_02_speed_ac);
}

void tram_tap::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    // Both heights are absolute, so quick taps cannot add up and lift the tram higher.
    set_y(object(), kHopY);
    start_routine(jikansa(), "jikansa");
}

engine::Routine tram_tap::jikansa() {
    co_await wait(0.05);
    set_y(object(), kRestY);
}

void tram_tap::visit_fields(engine::FieldVisitor& fields) {
    fields.field("speed_densha", speed_densha);
    fields.field("fb_02_speed", fb_02_speed);
    fields.field("fb_02_speed_ac", fb_02_speed_ac);
    fields.field("migi_idou", migi_idou);
    fields.field("speed_1", speed_1);
    fields.field("speed_2", speed_2);
}

}  // namespace road
