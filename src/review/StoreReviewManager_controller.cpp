/*
 * Decides at each start whether the rating prompt appears, from a start count and a rated flag
 * kept in the save store. on_start loads both and acts on the count, which stops rising at 3.
 * open_popup is also what the buttons call, so an automatic opening and a pressed one take the
 * same path.
 */
#include "review/StoreReviewManager_controller.h"

#include <string>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/saved_keys.h"
#include "shell/shell_names.h"

namespace review {

// The array keeps star order, hoshi_01 at index 0, because open_rating_popup places the stars in
// that order.
RatingPopupTemplates StoreReviewManager_controller::popup_templates() const {
    return {review_j, review_e, {hoshi_01, hoshi_02, hoshi_03, hoshi_04, hoshi_05}};
}

bool StoreReviewManager_controller::open_popup() {
    return open_rating_popup(scene(), popup_templates());
}

void StoreReviewManager_controller::on_start() {
    engine::SaveStore* store = services().save_store;
    if (store == nullptr) {
        return;
    }
    // The test switches overwrite the saved values before they are loaded below, so the forced
    // state takes the normal path. ForceTest_3kai counts only together with ForceTest_2kai.
    if (ForceTest_2kai) {
        store->save_int(shell::saved::kKidouRev, 2);
        store->save_int(shell::saved::kReview, 0);
        if (ForceTest_3kai) {
            store->save_int(shell::saved::kKidouRev, 3);
            store->save_int(shell::saved::kReview, 0);
        }
    }
    Kidou_num_rev = store->load_int(shell::saved::kKidouRev, shell::saved::kKidouRevDefault);
    log().info(std::to_string(Kidou_num_rev) + "起動回数");
    review_shita = store->load_int(shell::saved::kReview, shell::saved::kReviewDefault);
    switch (Kidou_num_rev) {
        case 0:
            store->save_int(shell::saved::kKidouRev, 1);
            log().info("1回目だにゃー");
            break;
        case 1:
            store->save_int(shell::saved::kKidouRev, 2);
            log().info("2回目だにゃー");
            break;
        case 2:
            // The count moves on to 3 only along with the popup; with a nonzero flag it stays at
            // 2.
            if (review_shita == 0) {
                open_popup();
                store->save_int(shell::saved::kKidouRev, 3);
            }
            log().info("3回目だにゃー");
            break;
        case 3:
            // Nothing is saved here, so the count stays at 3 and later starts place the star
            // button again while the flag is 0.
            if (review_shita == 0) {
                engine::Placement under_canvas;
                under_canvas.parent = scene().find_expected(shell::objects::kCanvas);
                scene().instantiate(star_btn, under_canvas);
            }
            break;
        default:
            break;
    }
}

void StoreReviewManager_controller::visit_fields(engine::FieldVisitor& fields) {
    fields.field("ForceTest_2kai", ForceTest_2kai);
    fields.field("ForceTest_3kai", ForceTest_3kai);
    fields.field("Kidou_num_rev", Kidou_num_rev);
    fields.field("review_shita", review_shita);
    fields.field("review_j", review_j);
    fields.field("review_e", review_e);
    fields.field("hoshi_01", hoshi_01);
    fields.field("hoshi_02", hoshi_02);
    fields.field("hoshi_03", hoshi_03);
    fields.field("hoshi_04", hoshi_04);
    fields.field("hoshi_05", hoshi_05);
    fields.field("star_btn", star_btn);
}

}  // namespace review
