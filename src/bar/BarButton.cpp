/*
 * Gives the bar's buttons their common frame step and tap sequence, with the sound, the event and
 * the floor supplied by the derived class. on_start stores handles to the ride controller and to
 * the object's own animator and sound source; later code fetches the pointers and tests them for
 * null. Without a controller the speed and the set both read as 0.
 */
#include "bar/BarButton.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"

namespace bar {

void BarButton::on_start() {
    anotherScript = ride::find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
}

void BarButton::on_frame(float dt) {
    const ride::GameControllerScript* ride = controller();
    rise_speeds.read(ride != nullptr ? ride->speed_densha : 0);
    // Comes last because rise can remove the object once it is past the top.
    rise(object(), rise_speeds.factor(has_floor()), dt);
}

void BarButton::onClickAct() {
    if (btn_on > 0) {
        return;
    }
    if (auto* source = audioSource.get()) {
        source->play_one_shot(tap_sound());
    }
    act();
    if (auto* machine = anim.get()) {
        machine->set_bool("tap", true);
    }
    btn_on = 1;
}

std::int32_t BarButton::current_set() const {
    const ride::GameControllerScript* ride = controller();
    return ride != nullptr ? ride->bg_kirikae : 0;
}

engine::ObjectHandle BarButton::copy_for_set(const std::vector<std::string>& list,
                                             std::int32_t index) {
    // The tests run left to right, so list[index] is read only when index is in range: with 3
    // entries, 2 is read, while 3 or -1 gives an empty handle.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || list[index].empty()) {
        return {};
    }
    return scene().instantiate(list[index]);
}

void BarButton::reset_train_scale() {
    if (engine::GameObject* train = scene().find_with_tag(ride::tags::kTrain).get()) {
        train->set_local_scale({ride::kTrainNormalScale, ride::kTrainNormalScale, 0});
    }
}

void BarButton::visit_fields(engine::FieldVisitor& fields) {
    fields.field("btn_on", btn_on);
    rise_speeds.visit(fields);
    visit_own_fields(fields);
}

}  // namespace bar
