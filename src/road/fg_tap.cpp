#include "road/fg_tap.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr float kHop = 0.3f;

}  // namespace

void fg_tap::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    if (engine::GameObject* button = tagged(scene(), tags::kFreightButton)) {
        for (const auto& component : button->components()) {
            if (component->type_name() == "sp_Freight_BTN" && !component->removed()) {
                anotherScript = {button->handle(), component->serial()};
                break;
            }
        }
    }
}

void fg_tap::on_frame(float) {
    // The own position: with one freight train out it is the tagged one, and a second one
    // would never end the first.
    const float x = object().position().x;
    move_x(object(), kStep);
    if (x < kGoneBelow) {
        if (engine::Component* button = anotherScript.get()) {
            set_int_field(*button, "ikkai", 0);
        }
        object().remove();
    }
}

void fg_tap::onClickAct() {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    move_y(object(), kHop);
    start_routine(jikansa(), "jikansa");
}

engine::Routine fg_tap::jikansa() {
    co_await wait(0.05);
    move_y(object(), -kHop);
}

}  // namespace road
