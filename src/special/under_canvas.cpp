/*
 * Small helpers for putting template copies on the canvas, closing popups and playing sounds.
 * Copying and setting the wait are separate steps: the handle from the first goes into the second,
 * and an empty one is passed over.
 */
#include "special/under_canvas.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "hearts/AdvertWait.h"
#include "shell/shell_names.h"

namespace special {

engine::ObjectHandle copy_under_canvas(engine::Scene& scene, std::string_view template_name) {
    if (template_name.empty()) {
        return {};
    }
    engine::Placement under_canvas;
    under_canvas.parent = scene.find_expected(shell::objects::kCanvas);
    return scene.instantiate(template_name, under_canvas);
}

void waits_for_second_entry(const engine::ObjectHandle& popup) {
    if (engine::GameObject* made = popup.get()) {
        if (auto* wait = made->get_component<hearts::AdvertWait>()) {
            wait->entry = 2;
        }
    }
}

// The walk starts at the object itself, so a popup may pass itself in. It returns after one
// removal, which leaves outer popups open.
void close_own_popup(engine::GameObject& inside) {
    for (engine::GameObject* at = &inside; at != nullptr; at = at->parent().get()) {
        if (at->has_tag(shell::tags::kPopup)) {
            at->remove();
            return;
        }
    }
    inside.scene().remove_first_with_tag(shell::tags::kPopup);
}

void play_once(const engine::ComponentHandle<engine::AudioSource>& source,
               const engine::SoundClip& clip) {
    if (engine::AudioSource* player = source.get()) {
        player->play_one_shot(clip);
    }
}

}  // namespace special
