/*
 * Answers a tap on the gear by bouncing it, playing the open sound and placing the panel named by
 * `panelMenu` under `canvas_PopUp`. The panel does not wait for the bounce to end. Subclasses
 * change only the bounce's first size, through bounce_from().
 */
#include "menus/SET_menu.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "menus/pop_in.h"
#include "shell/Audio_Controller.h"
#include "shell/ScreenAnchor.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {

void SET_menu::on_create() {
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        audio_Controller = folder->component_handle<shell::Audio_Controller>();
    }
}

void SET_menu::ShowMenu() {
    engine::TweenEngine& tweens = scene().tweens();
    const engine::ObjectHandle self = object_handle();
    // On a small screen the gear is grown for fingers, and bounces at that size.
    const float grown = shell::grown_by(object());
    const engine::Vec3 from = bounce_from();
    // Two steps in a row, 0.8 s together. With `grown` at 1.5 the gear goes to 0.6 × 1.5 = 0.9,
    // then settles at 0.48 × 1.5 = 0.72. Both steps need the factor, or the gear would end at the
    // wrong size on a small screen.
    tweens.sequence()
        .append(tweens.scale(self, {from.x * grown, from.y * grown, 0}, 0.1f)
                    .ease(engine::Ease::out_back))
        .append(tweens.scale(self, {0.48f * grown, 0.48f * grown, 0}, 0.7f)
                    .ease(engine::Ease::out_elastic))
        .bind(self);
    audio_Controller.call(&shell::Audio_Controller::popup_open_se);
    engine::Placement under;
    under.parent = canvas_PopUp;
    scene().instantiate(panelMenu, under);
}

void SET_menu::visit_fields(engine::FieldVisitor& fields) {
    fields.field("panelMenu", panelMenu);
    fields.shown("canvas_PopUp", shell::object_view(canvas_PopUp));
    fields.shown("audio_Controller", shell::component_view(audio_Controller));
}

}  // namespace menus
