/*
 * Keeps the rating prompt's state in memory and swaps its buttons in the scene. Pressing a low
 * star sets review_set_low and calls Review_on, and the rate button later reads that value to
 * choose its link. review_sumi_shori also writes the answer to the save store, where the
 * controller reads it on its next start.
 */
#include "review/StoreReviewManager.h"

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/saved_keys.h"

namespace review {

void StoreReviewManager::Review_on() {
    scene().remove_all_with_tag("RATE_btn");
    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    scene().instantiate(shell::japanese_on(scene()) ? RATE_btn_j : RATE_btn_e, under_canvas);
}

void StoreReviewManager::review_sumi_shori() {
    review_shita = 1;
    log().info("Review_shitaしたになるのか");
    scene().remove_all_with_tag("star_btn");
    if (engine::SaveStore* store = services().save_store) {
        store->save_int(shell::saved::kReview, 1);
    }
}

void StoreReviewManager::visit_fields(engine::FieldVisitor& fields) {
    fields.field("RATE_btn_j", RATE_btn_j);
    fields.field("RATE_btn_e", RATE_btn_e);
    fields.shown("canvas", shell::object_view(canvas));
    fields.field("review_set_low", review_set_low);
    fields.field("review_shita", review_shita);
}

}  // namespace review
