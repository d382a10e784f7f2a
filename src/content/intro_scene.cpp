// The intro scene: one controller that records the launch and moves on to the title.
#include "content/main_scene.h"
#include "content/templates.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "shell/intro_controller_Script.h"

namespace content {

void build_intro_scene(engine::Scene& scene) {
    add_script_folder(scene);
    add_canvas(scene);
    scene.create("intro_controller").get()->add_component<shell::intro_controller_Script>();
}

}  // namespace content
