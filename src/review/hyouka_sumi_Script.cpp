/*
 * Clears the stars, rate button, popup and star button, and calls the manager's review_sumi_shori
 * if the manager was found at start.
 */
#include "review/hyouka_sumi_Script.h"

#include "engine/scene.h"
#include "review/StoreReviewManager.h"
#include "review/rating_popup.h"

namespace review {

void hyouka_sumi_Script::onClickAct() {
    remove_every_star(scene());
    scene().remove_all_with_tag("RATE_btn");
    if (StoreReviewManager* manager = storeReviewManager.get()) {
        manager->review_sumi_shori();
    }
    remove_live_with_tag(scene(), "review");
    scene().remove_all_with_tag("star_btn");
}

}  // namespace review
