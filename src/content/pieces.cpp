/*
 * Builds the child objects, sprite children and heart animation that the template files share,
 * with `picture` building on `child`.
 */
#include "content/pieces.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace content {

engine::GameObject& child(engine::GameObject& parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject& made = *parent.scene().create(name, parent.handle()).get();
    made.set_local_position(at);
    return made;
}

engine::GameObject& picture(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                            const std::string& sprite) {
    engine::GameObject& made = child(parent, name, at);
    made.add_component<engine::SpriteRenderer>(sprite);
    return made;
}

// There is one state, which does not loop, and no transition, so it plays once and removing the
// heart is left to another component. The scale goes from 0.4 to 1.3 at the second key and settles
// at 1.
std::shared_ptr<const engine::AnimationGraph> heart_graph() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "rise";
    graph->states = {{"rise",
                      1.0f,
                      false,
                      {"heart_icon"},
                      {{0, 0.4f, 0, 0}, {0.25f, 1.3f, 0.4f, 0}, {1, 1, 1.2f, 0}}}};
    return graph;
}

}  // namespace content
