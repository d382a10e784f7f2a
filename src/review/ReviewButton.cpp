/*
 * Looks up, once at start, the components that the rating prompt's buttons act on and keeps them
 * as handles for each derived button's onClickAct to use.
 */
#include "review/ReviewButton.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "review/StoreReviewManager.h"
#include "review/StoreReviewManager_controller.h"
#include "shell/Audio_Controller.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace review {

void ReviewButton::on_start() {
    // Without this object both handles stay as they were constructed, which is why buttons that
    // read storeReviewManager through get() test it before use.
    if (engine::GameObject* manager = scene().find("StoreReviewManager").get()) {
        storeReviewManager = manager->component_handle<StoreReviewManager>();
        reviewController = manager->component_handle<StoreReviewManager_controller>();
    }
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        audio_Controller = folder->component_handle<shell::Audio_Controller>();
    }
}

void ReviewButton::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("storeReviewManager", shell::component_view(storeReviewManager));
    fields.shown("reviewController", shell::component_view(reviewController));
    fields.shown("audio_Controller", shell::component_view(audio_Controller));
}

}  // namespace review
