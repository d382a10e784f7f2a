/*
 * Handles presses on the rating stars by swapping star objects in the scene, since a filled and an
 * empty star are separate templates. The low presses redraw the first three stars and tell the
 * manager; review_tobu clears the whole prompt and leaves for the store link read in on_create.
 */
#include "review/hoshi_Script.h"

#include <cstddef>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "review/StoreReviewManager.h"
#include "review/rating_popup.h"
#include "shell/ID_Controller.h"
#include "shell/field_views.h"
#include "shell/leave_game.h"
#include "shell/shell_names.h"

namespace review {

void hoshi_Script::on_create() {
    if (const auto* links = scene().find_component<shell::ID_Controller>("_ScriptFolder")) {
        android_Rev_link = links->android_Rev_link;
    }
}

void hoshi_Script::on_start() {
    if (engine::GameObject* manager = scene().find("StoreReviewManager").get()) {
        storeReviewManager = manager->component_handle<StoreReviewManager>();
    }
}

// The stars change even when no manager was found; only the low-rating flag and the rate button
// depend on it.
void hoshi_Script::press_empty(int rating) {
    show_rating(rating);
    if (StoreReviewManager* manager = storeReviewManager.get()) {
        manager->Review_set_low(1);
        manager->Review_on();
    }
}

void hoshi_Script::show_rating(int rating) {
    engine::Placement under_canvas;
    under_canvas.parent = scene().find_expected(shell::objects::kCanvas);
    for (std::size_t i = 0; i < 3; ++i) {
        const bool filled = static_cast<int>(i) < rating;
        // This is the tag of the wrong kind of star for the new rating. Rating 2 looks for empty
        // stars 1 and 2 and for filled star 3.
        const std::string_view shown = filled ? kEmptyStarTags[i] : kFilledStarTags[i];
        // Placing a star only when its opposite was removed leaves correct stars alone and keeps a
        // repeated press from stacking a second one.
        if (remove_live_with_tag(scene(), shown)) {
            scene().instantiate(filled ? hoshi[i] : hoshi_0[i], under_canvas);
        }
    }
}

void hoshi_Script::review_tobu() {
    remove_every_star(scene());
    log().info("実行したにゃ〜");
    scene().remove_all_with_tag("RATE_btn");
    remove_live_with_tag(scene(), "review");
    shell::leave_game(scene(), android_Rev_link);
}

void hoshi_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("android_Rev_link", android_Rev_link);
    fields.shown("storeReviewManager", shell::component_view(storeReviewManager));
    for (std::size_t i = 0; i < hoshi_0.size(); ++i) {
        fields.field("hoshi_0" + std::to_string(i + 1), hoshi_0[i]);
        fields.field("hoshi_" + std::to_string(i + 1), hoshi[i]);
    }
}

}  // namespace review
