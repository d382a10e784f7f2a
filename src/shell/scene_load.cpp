/*
 * Finds the load panel among the canvas's direct children and runs the scene change that shows it;
 * an empty panel handle is accepted, and the load then goes on without a panel.
 */
#include "shell/scene_load.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/shell_names.h"

namespace shell {

engine::ObjectHandle find_load_panel(const engine::Scene& scene) {
    if (const engine::GameObject* canvas = scene.find_expected(shell::objects::kCanvas).get()) {
        for (const engine::ObjectHandle& child : canvas->children()) {
            if (child.get()->name() == "LoadPanel") {
                return child;
            }
        }
    }
    return {};
}

engine::Routine load_scene_routine(engine::Component& owner, engine::ObjectHandle load_panel,
                                   std::shared_ptr<const engine::SceneLoad>& async,
                                   std::string scene_name) {
    // Without a loader `async` keeps the value it came with; if that is empty, the wait loop below
    // is skipped.
    if (owner.services().loader != nullptr) {
        async = owner.services().loader->load_scene_async(std::move(scene_name));
    }
    if (engine::GameObject* panel = load_panel.get()) {
        panel->set_active(true);
    }
    owner.object().remove();
    while (async && !async->done()) {
        co_await engine::Component::next_frame();
    }
}

}  // namespace shell
