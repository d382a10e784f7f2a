/*
 * Turns one tap into one additive: it clears the ride controller's three additive values, places a
 * randomly drawn template under the canvas and removes the button. The sounds go through the
 * script folder's audio controller rather than a source on the button, which leaves as soon as it
 * is tapped.
 */
#include "special/sp_Tenkazai_BTN.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace special {

void sp_Tenkazai_BTN::on_start() {
    canvas = scene().find_expected(shell::objects::kCanvas);
    GameController = ride::find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        SE_script = folder->component_handle<shell::Audio_Controller>();
    }
    SE_script.call(&shell::Audio_Controller::kirakira_se);
}

void sp_Tenkazai_BTN::onClickAct() {
    // Cleared before the new additive is created, so that it does not start with values left by
    // the one before.
    if (ride::GameControllerScript* ride = GameController.get()) {
        ride->SpTenkazai1() = 0;
        ride->SpTenkazai2() = 0;
        ride->SpTenkazai3() = 0;
    }
    SE_script.call(&shell::Audio_Controller::popup_open_se);
    // The draw is used directly as an index into the three templates, so it has to stay within 0
    // to 2; repeats from one button to the next are allowed.
    const int chosen = scene().random().range(0, kAdditives);
    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    scene().instantiate(tenkazai[static_cast<std::size_t>(chosen)], under_canvas);
    if (engine::Animator* animator = anim.get()) {
        animator->set_bool("on", true);
    }
    // Comes last because the steps above still use the button's handles and template names.
    object().remove();
}

void sp_Tenkazai_BTN::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("GameController", shell::component_view(GameController));
    fields.shown("anim", shell::component_view(anim));
    fields.shown("canvas", shell::object_view(canvas));
    fields.shown("tenkazai", nlohmann::json(tenkazai));
    fields.shown("SE_script", shell::component_view(SE_script));
}

}  // namespace special
