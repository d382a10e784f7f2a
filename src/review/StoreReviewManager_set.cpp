#include "review/StoreReviewManager_set.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "review/StoreReviewManager.h"
#include "review/StoreReviewManager_controller.h"
#include "review/rating_popup.h"
#include "shell/Audio_Controller.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace review {

void StoreReviewManager_set::on_start() {
    if (engine::GameObject* manager = scene().find("StoreReviewManager").get()) {
        storeReviewManager = manager->component_handle<StoreReviewManager>();
        reviewController = manager->component_handle<StoreReviewManager_controller>();
    }
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        audio_Controller = folder->component_handle<shell::Audio_Controller>();
    }
}

void StoreReviewManager_set::onClickAct() {
    audio_Controller.call(&shell::Audio_Controller::popup_open_se);
    reviewController.call(&StoreReviewManager_controller::open_popup);
    scene().remove_all_with_tag("Set_menu");
}

void StoreReviewManager_set::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("storeReviewManager", shell::component_view(storeReviewManager));
    fields.shown("reviewController", shell::component_view(reviewController));
    fields.shown("audio_Controller", shell::component_view(audio_Controller));
}

}  // namespace review
