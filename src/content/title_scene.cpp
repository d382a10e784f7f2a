// "TitleScene": the background, and the title name and start button in the device's language.
#include <string>

#include "content/bedtime.h"
#include "content/corner.h"
#include "content/main_scene.h"
#include "content/templates.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "engine/tween.h"
#include "ride/ride_names.h"
#include "shell/Title_controller_Script.h"

namespace content {
namespace {

// One of the steam trains rolls along the hill again and again while the title waits; it goes
// with the background when the ride starts.
void add_title_train(engine::Scene& scene, engine::ObjectHandle background) {
    const std::string type =
        engine::indexed_name(ride::templates::kTrains, scene.random().range(0, ride::kTrainKinds));
    engine::Placement placement;
    placement.position = engine::Vec3{13, -1.0f, 50};
    const engine::ObjectHandle train = scene.instantiate(type, placement);
    if (engine::GameObject* made = train.get()) {
        made->remove_tag(std::string(ride::tags::kTrain));
        made->set_parent(background, true);
        scene.tweens().move_x(train, -13, 16).ease(engine::Ease::linear).loops(-1);
    }
}

}  // namespace

void build_title_scene(engine::Scene& scene) {
    add_script_folder(scene);
    add_localization(scene);
    const engine::ObjectHandle canvas = add_canvas(scene);

    engine::GameObject& background = *scene.create("BG").get();
    background.set_position({0, 0, 100});
    background.add_component<engine::SpriteRenderer>("title_bg");
    add_title_train(scene, background.handle());

    auto& title =
        scene.create("title_controller").get()->add_component<shell::Title_controller_Script>();
    title.title_name_j = "title_name_j";
    title.title_name_e = "title_name_e";
    title.start_btn_j = "start_btn_j";
    title.start_btn_e = "start_btn_e";
    title.canvas = canvas;
    build_title_scene_corner(scene);
    add_title_bedtime(scene);
}

}  // namespace content
