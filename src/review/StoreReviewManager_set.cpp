/*
 * Plays the opening sound, opens the rating popup through the controller, then removes everything
 * tagged Set_menu from the scene.
 */
#include "review/StoreReviewManager_set.h"

#include "engine/scene.h"
#include "review/StoreReviewManager_controller.h"
#include "shell/Audio_Controller.h"

namespace review {

void StoreReviewManager_set::onClickAct() {
    audio_Controller.call(&shell::Audio_Controller::popup_open_se);
    reviewController.call(&StoreReviewManager_controller::open_popup);
    scene().remove_all_with_tag("Set_menu");
}

}  // namespace review
