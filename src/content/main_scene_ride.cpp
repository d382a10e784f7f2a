// The ride's part of "MainScene": the controller on "BgController", the speed gauge, the first
// fire gauge and the station gauge. Runs after the shell's part, whose "Canvas", localization
// and heart ledger it uses.
#include <string>
#include <vector>

#include "content/main_scene.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "ride/Eki_gage.h"
#include "ride/GameControllerScript.h"
#include "ride/scenery_layers.h"
#include "shell/ScreenAnchor.h"

namespace content {
namespace {

constexpr int kTrainTypes = 15;
constexpr int kSceneButtons = 39;
// Hidden behind the camera's near plane until master-controller mode moves it forward by 25.
constexpr float kHiddenGaugeZ = -30;

std::vector<std::string> indexed(std::string_view field, int count) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }
    return names;
}

// Templates other parts of the game supply; one that is not registered (yet) is left empty so
// that nothing tries to copy it.
std::string known(const engine::Scene& scene, std::string name) {
    const engine::TemplateCatalog* catalog = scene.services().templates;
    return catalog != nullptr && catalog->has(name) ? name : std::string{};
}

engine::ObjectHandle canvas_of(engine::Scene& scene) {
    if (engine::ObjectHandle canvas = scene.find("Canvas")) {
        return canvas;
    }
    return scene.create("Canvas");
}

engine::ComponentHandle<engine::TextLabel> speed_gauge(engine::Scene& scene,
                                                       engine::ObjectHandle canvas) {
    engine::GameObject& gauge = *scene.create("speed_Gage", canvas).get();
    gauge.set_local_position({0, 3.7f, kHiddenGaugeZ});
    gauge.add_component<engine::SpriteRenderer>("speed_gage");
    gauge.add_component<shell::ScreenAnchor>(1.0f, 3.6f);
    engine::GameObject& text = *scene.create("fire_point_txt", gauge.handle()).get();
    text.set_local_position({0, -0.2f, 0});
    auto& label = text.add_component<engine::TextLabel>();
    label.height = 0.6f;
    label.max_width = 1.5f;  // the gauge's window; a long speed shrinks to fit it
    return text.component_handle<engine::TextLabel>();
}

void fill_scenery(ride::GameControllerScript& c) {
    const int sets = ride::kBackgroundSets;
    c.bg_5_1_kirikae = indexed("bg_5_1_kirikae", sets);
    c.bg_5_2_kirikae = indexed("bg_5_2_kirikae", sets);
    c.bg_4_1_kirikae = indexed("bg_4_1_kirikae", sets);
    c.bg_4_2_kirikae = indexed("bg_4_2_kirikae", sets);
    c.bg_3_1_kirikae = indexed("bg_3_1_kirikae", sets);
    c.bg_3_2_kirikae = indexed("bg_3_2_kirikae", sets);
    c.bg_2_1_kirikae = indexed("bg_2_1_kirikae", sets);
    c.bg_2_2_kirikae = indexed("bg_2_2_kirikae", sets);
    c.bg_1_1_kirikae = indexed("bg_1_1_kirikae", sets);
    c.bg_1_2_kirikae = indexed("bg_1_2_kirikae", sets);
    c.bg_00_1_kirikae = indexed("bg_00_1_kirikae", sets);
    c.bg_00_2_kirikae = indexed("bg_00_2_kirikae", sets);
    c.fb_1_1_kirikae = indexed("fb_1_1_kirikae", sets);
    c.fb_1_2_kirikae = indexed("fb_1_2_kirikae", sets);
    c.fb_2_1_kirikae = indexed("fb_2_1_kirikae", sets);
    c.fb_2_2_kirikae = indexed("fb_2_2_kirikae", sets);
    c.sora_kirikae = indexed("sora_kirikae", sets);
}

}  // namespace

void build_main_scene_ride(engine::Scene& scene) {
    // One unit, so each creation step sees every object and field set here.
    engine::Scene::Batch batch(scene);
    const engine::ObjectHandle canvas = canvas_of(scene);
    const auto fire_point_txt = speed_gauge(scene, canvas);

    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    if (engine::GameObject* first = scene.instantiate("FireGauge[0]", under_canvas).get()) {
        first->set_name("Fire_gauge_0");
    }

    engine::GameObject& gauge_holder = *scene.create("Ekigage_Object").get();
    auto& station_gauge = gauge_holder.add_component<ride::Eki_gage>();
    station_gauge.Ekigage = indexed("Ekigage", 7);
    station_gauge.canvas = canvas;

    engine::GameObject& holder = *scene.create("BgController").get();
    holder.add_component<engine::AudioSource>();
    // The starting background set is a switch (--set GameControllerScript.bg_kirikae=N), so
    // it is left to its default here.
    auto& c = holder.add_component<ride::GameControllerScript>();
    c.canvas = canvas;
    c.mascon_j = "GameControllerScript.mascon_j";
    c.mascon_e = "GameControllerScript.mascon_e";
    c.howto_j = known(scene, "GameControllerScript.howto_j");
    c.howto_e = known(scene, "GameControllerScript.howto_e");
    c.SP_item_BTN = known(scene, "SP_item_BTN");
    c.fire_point_txt = fire_point_txt;
    c.bgchange = known(scene, "bgchange");
    c.Ekisha = "GameControllerScript.Ekisha";
    c.SakuraObject = "SakuraObject";
    c.YukiObject = "YukiObject";
    c.iruka2 = "iruka2";
    c.iruka4 = "iruka4";
    c.jetObject = "jetObject";
    c.sl = indexed("sl", kTrainTypes);
    c.FireGauge = indexed("FireGauge", 8);
    // The button bar fills these; until then the column is empty.
    for (std::string& name : indexed("btn", kSceneButtons)) {
        c.btn.push_back(known(scene, std::move(name)));
    }
    c.bell = {"bell", "bell"};
    c.pop = {"pop", "pop"};
    c.pui = {"pui", "pui"};
    fill_scenery(c);
}

}  // namespace content
