/*
 * Sets up a two-lane stream for emergency vehicles and adds a second, faster pair of steps to it.
 * set_steps works out both pairs, and left_step and right_step choose between them by tap_kinkyu,
 * which on_leaving clears so that the next vehicle starts at normal pace.
 */
#include "road/kinkyu_Script.h"

#include "engine/game_object.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr float kRunLeft = -16.5f;
constexpr float kRunRight = 14;

}  // namespace

kinkyu_Script::kinkyu_Script()
    : TwoLaneStream(Tuning{.tag = tags::kKinkyu,
                           .far_y = -2.65f,
                           .far_z = 14,
                           .near_y = -2.77f,
                           .near_z = 13,
                           .k_left = -10,
                           .k_right = 7,
                           .variation = kKinkyuKinds,
                           .longest_wait = 10,
                           .first_x = std::nullopt}) {}

void kinkyu_Script::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    TwoLaneStream::on_start();
}

void kinkyu_Script::set_steps(float dt) {
    TwoLaneStream::set_steps(dt);
    // The road's share is added to the vehicle's own speed: with speed_densha 5 and factor 1.8
    // that is 9 - 16.5 = -7.5 to the left and 9 + 14 = 23 to the right, times dt.
    fb_02_speed_ac_3 = dt * (speed_densha * fb_02_speed + kRunLeft);
    fb_02_speed_ac_4 = dt * (speed_densha * fb_02_speed + kRunRight);
}

void kinkyu_Script::tap_audio() {
    const engine::SoundClip* clips[] = {&se0, &se1, &se2};
    // The bound must match the length of clips, as car_shitei picks both vehicle and sound.
    if (car_shitei < 0 || car_shitei >= 3) {
        return;
    }
    if (auto* source = audioSource.get()) {
        source->play_one_shot(*clips[car_shitei]);
    }
}

void kinkyu_Script::visit_fields(engine::FieldVisitor& fields) {
    TwoLaneStream::visit_fields(fields);
    fields.field("fb_02_speed_ac_3", fb_02_speed_ac_3);
    fields.field("fb_02_speed_ac_4", fb_02_speed_ac_4);
    fields.field("tap_kinkyu", tap_kinkyu);
}

}  // namespace road
