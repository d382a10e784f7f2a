/*
 * Plays the opening sound, then has the prompt's controller open the rating popup, both through
 * inherited handles.
 */
#include "review/Star_btn_Script.h"

#include "review/StoreReviewManager_controller.h"
#include "shell/Audio_Controller.h"

namespace review {

void Star_btn_Script::onClickAct() {
    audio_Controller.call(&shell::Audio_Controller::popup_open_se);
    reviewController.call(&StoreReviewManager_controller::open_popup);
}

}  // namespace review
