// "TitleScene": the background, and the title name and start button in the device's language.
#include "content/main_scene.h"
#include "content/templates.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "shell/Title_controller_Script.h"

namespace content {

void build_title_scene(engine::Scene& scene) {
    add_script_folder(scene);
    add_localization(scene);
    const engine::ObjectHandle canvas = add_canvas(scene);

    engine::GameObject& background = *scene.create("BG").get();
    background.set_position({0, 0, 100});
    background.add_component<engine::SpriteRenderer>("title_bg");

    auto& title =
        scene.create("title_controller").get()->add_component<shell::Title_controller_Script>();
    title.title_name_j = "title_name_j";
    title.title_name_e = "title_name_e";
    title.start_btn_j = "start_btn_j";
    title.start_btn_e = "start_btn_e";
    title.canvas = canvas;
}

}  // namespace content
