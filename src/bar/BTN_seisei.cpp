/*
 * Each frame adds up how far the lane that stops with the train falls behind, until this object
 * passes trigger_y. It then notes the highest serial among the bar buttons, calls for the new
 * column and lowers that column's buttons in the slower lane by the sum. btn_on latches
 * afterwards, so one object orders one column.
 */
#include "bar/BTN_seisei.h"

#include <algorithm>

#include "bar/BarButton.h"
#include "bar/bar_names.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"

namespace bar {

void BTN_seisei::on_start() {
    anotherScript = ride::find_controller(scene());
}

void BTN_seisei::on_frame(float dt) {
    if (btn_on > 0) {
        return;
    }
    const ride::GameControllerScript* ride = anotherScript.get();
    speeds_.read(ride != nullptr ? ride->speed_densha : 0);
    // rise_distance is linear in its factor, so the difference of two factors gives the difference
    // of the two distances.
    side_lane_lag += rise_distance(speeds_.factor(true) - speeds_.factor(false), dt);
    if (object().position().y > trigger_y) {
        // Must be taken before the call, since it is what tells old buttons from new: with newest
        // at 40, only serials from 41 up are moved.
        std::uint64_t newest = 0;
        for (engine::ObjectHandle handle : scene().find_all_with_tag(tags::kBarButton)) {
            newest = std::max(newest, handle.get()->serial());
        }
        anotherScript.call(&ride::GameControllerScript::Btn_seisei);
        hold_back_new_side_lane(newest);
        btn_on = 1;
    }
}

void BTN_seisei::hold_back_new_side_lane(std::uint64_t newer_than) {
    if (side_lane_lag <= 0) {
        return;
    }
    for (engine::ObjectHandle handle : scene().find_all_with_tag(tags::kBarButton)) {
        engine::GameObject* button = handle.get();
        if (button->serial() <= newer_than) {
            continue;
        }
        const auto* kind = button->get_component<BarButton>();
        // Buttons that rise while standing kept pace with this object and need no correction.
        if (kind != nullptr && !kind->rises_while_standing()) {
            engine::Vec3 p = button->local_position();
            p.y -= side_lane_lag;
            button->set_local_position(p);
        }
    }
}

void BTN_seisei::visit_fields(engine::FieldVisitor& fields) {
    fields.field("btn_on", btn_on);
    fields.field("trigger_y", trigger_y);
    fields.field("side_lane_lag", side_lane_lag);
}

}  // namespace bar
