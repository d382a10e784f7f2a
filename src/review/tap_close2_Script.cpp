/*
 * Takes the stars, rate button and popup away with the closing sound, and returns the manager's
 * low-rating flag to 0 after a low star set it.
 */
#include "review/tap_close2_Script.h"

#include "engine/scene.h"
#include "review/StoreReviewManager.h"
#include "review/rating_popup.h"
#include "shell/Audio_Controller.h"

namespace review {

void tap_close2_Script::onClickAct() {
    remove_every_star(scene());
    audio_Controller.call(&shell::Audio_Controller::popup_close_se);
    scene().remove_all_with_tag("RATE_btn");
    if (StoreReviewManager* manager = storeReviewManager.get()) {
        manager->Review_set_low(0);
    }
    remove_live_with_tag(scene(), "review");
}

}  // namespace review
