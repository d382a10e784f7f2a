/*
 * Handles the rate button: it clears the rating prompt off the screen, marks the manager and
 * leaves for one of two links. Both links are copied from the ID_Controller at start, so they stay
 * empty if that component is not found.
 */
#include "review/hyouka_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "review/StoreReviewManager.h"
#include "review/rating_popup.h"
#include "shell/ID_Controller.h"
#include "shell/field_views.h"
#include "shell/leave_game.h"

namespace review {

void hyouka_Script::on_start() {
    if (const auto* links = scene().find_component<shell::ID_Controller>("_ScriptFolder")) {
        android_Rev_link = links->android_Rev_link;
        MIRABO_and_Rev = links->MIRABO_and_Rev;
    }
    if (engine::GameObject* manager = scene().find("StoreReviewManager").get()) {
        storeReviewManager = manager->component_handle<StoreReviewManager>();
    }
}

void hyouka_Script::onClickAct() {
    StoreReviewManager* manager = storeReviewManager.get();
    // Read before the cleanup and the jump. Without a manager the rating counts as not low, so
    // android_Rev_link is used.
    const bool low = manager != nullptr && manager->Review_set_low() == 1;
    // The stars need their own removal because they were placed beside the popup under the canvas,
    // not inside it.
    remove_every_star(scene());
    scene().remove_all_with_tag("RATE_btn");
    remove_live_with_tag(scene(), "review");
    if (manager != nullptr) {
        manager->Review_shita(1);
    }
    shell::leave_game(scene(), low ? MIRABO_and_Rev : android_Rev_link);
}

void hyouka_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("android_Rev_link", android_Rev_link);
    fields.field("MIRABO_and_Rev", MIRABO_and_Rev);
    fields.shown("storeReviewManager", shell::component_view(storeReviewManager));
}

}  // namespace review
