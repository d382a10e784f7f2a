/*
 * Looks up the advert manager once at start; a tap marks the request, asks for the advert and
 * closes the popup. Without a manager the tap just closes it.
 */
#include "special/heart_plus_ad2_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/field_views.h"
#include "special/special_names.h"
#include "special/under_canvas.h"

namespace special {

void heart_plus_ad2_Script::on_start() {
    if (engine::GameObject* managers = scene().find(objects::kAdManagers).get()) {
        anotherScript = managers->component_handle<ads::AdMobReward>();
    }
}

void heart_plus_ad2_Script::onClickAct() {
    if (ads::AdMobReward* manager = anotherScript.get()) {
        // Set before the advert is asked for, so the manager already holds the entry number when
        // ShowAdMobReward runs.
        manager->Ad_btn() = 2;
        manager->ShowAdMobReward();
    }
    close_own_popup(object());
}

void heart_plus_ad2_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("anotherScript", shell::component_view(anotherScript));
}

}  // namespace special
