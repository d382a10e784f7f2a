/*
 * Opens the rating popup with its stars and takes its pieces away again, finding them by tag
 * alone. No state is kept here: whether a popup is open is read from the scene on each call.
 */
#include "review/rating_popup.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/shell_names.h"

namespace review {
namespace {

// Objects already asked to go are passed over. Otherwise a popup closed and reopened within one
// frame would still count as open.
engine::GameObject* first_live(const engine::Scene& scene, std::string_view tag) {
    for (const engine::ObjectHandle& handle : scene.find_all_with_tag(tag)) {
        engine::GameObject* object = handle.get();
        if (object != nullptr && !object->removal_pending()) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace

bool live_with_tag(const engine::Scene& scene, std::string_view tag) {
    return first_live(scene, tag) != nullptr;
}

bool remove_live_with_tag(engine::Scene& scene, std::string_view tag) {
    if (engine::GameObject* object = first_live(scene, tag)) {
        object->remove();
        return true;
    }
    return false;
}

bool rating_popup_open(const engine::Scene& scene) {
    return live_with_tag(scene, "review");
}

bool open_rating_popup(engine::Scene& scene, const RatingPopupTemplates& templates) {
    if (rating_popup_open(scene)) {
        return false;
    }
    engine::Placement under_canvas;
    under_canvas.parent = scene.find_expected(shell::objects::kCanvas);
    scene.instantiate(shell::japanese_on(scene) ? templates.review_j : templates.review_e,
                      under_canvas);
    // One star per tag is what remove_every_star relies on, as it removes a single object for
    // each.
    for (const std::string& star : templates.hoshi_0) {
        scene.instantiate(star, under_canvas);
    }
    return true;
}

// A tag with no live object is simply passed over, so this works for whatever mix of empty and
// filled stars is showing.
void remove_every_star(engine::Scene& scene) {
    for (std::string_view tag : kEmptyStarTags) {
        remove_live_with_tag(scene, tag);
    }
    for (std::string_view tag : kFilledStarTags) {
        remove_live_with_tag(scene, tag);
    }
}

}  // namespace review
