// The ride's part of "MainScene": the controller on "BgController", the speed gauge, the first
// fire gauge and the station gauge. Runs after the shell's part, whose "Canvas", localization
// and heart ledger it uses.
#include <string>
#include <vector>

#include "content/layout.h"
#include "content/main_scene.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "ride/Eki_gage.h"
#include "ride/GameControllerScript.h"
#include "ride/TrainChuff.h"
#include "ride/ride_names.h"
#include "ride/scenery_layers.h"
#include "shell/ScreenAnchor.h"
#include "shell/shell_names.h"

namespace content {
namespace {

// Hidden behind the camera's near plane until master-controller mode moves it forward by 25.
constexpr float kHiddenGaugeZ = -30;

// Templates other parts of the game supply; one that is not registered (yet) is left empty so
// that nothing tries to copy it.
std::string known(const engine::Scene& scene, std::string_view name) {
    const engine::TemplateCatalog* catalog = scene.services().templates;
    return catalog != nullptr && catalog->has(name) ? std::string(name) : std::string{};
}

engine::ObjectHandle canvas_of(engine::Scene& scene) {
    if (engine::ObjectHandle canvas = scene.find(shell::objects::kCanvas)) {
        return canvas;
    }
    return scene.create(std::string(shell::objects::kCanvas));
}

engine::ComponentHandle<engine::TextLabel> speed_gauge(engine::Scene& scene,
                                                       engine::ObjectHandle canvas) {
    engine::GameObject& gauge =
        *scene.create(std::string(ride::objects::kSpeedGauge), canvas).get();
    gauge.set_local_position({0, 0, kHiddenGaugeZ});
    gauge.set_local_scale({layout::kSpeedGaugeScale, layout::kSpeedGaugeScale, 1});
    gauge.add_component<engine::SpriteRenderer>("speed_gage");
    gauge.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::speed_gauge));
    engine::GameObject& text =
        *scene.create(std::string(ride::objects::kSpeedText), gauge.handle()).get();
    text.set_local_position({0, -0.2f, 0});
    auto& label = text.add_component<engine::TextLabel>();
    label.height = 0.6f;
    label.max_width = 1.5f;  // the gauge's window; a long speed shrinks to fit it
    // The raw speed is a development read-out: the dump shows it, the child's screen does not.
    text.set_active(false);
    return text.component_handle<engine::TextLabel>();
}

void fill_scenery(ride::GameControllerScript& c) {
    for (std::size_t i = 0; i < ride::kLayerCount; ++i) {
        const ride::SceneryLayer& layer = ride::kSceneryLayers[i];
        c.layer_templates[i].first = engine::indexed_names(layer.field_1, ride::kBackgroundSets);
        c.layer_templates[i].second = engine::indexed_names(layer.field_2, ride::kBackgroundSets);
    }
    c.sora_kirikae = engine::indexed_names(ride::kSkyField, ride::kBackgroundSets);
}

}  // namespace

void build_main_scene_ride(engine::Scene& scene) {
    // One unit, so each creation step sees every object and field set here.
    engine::Scene::Batch batch(scene);
    const engine::ObjectHandle canvas = canvas_of(scene);
    const auto fire_point_txt = speed_gauge(scene, canvas);

    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    if (engine::GameObject* first =
            scene.instantiate(engine::indexed_name(ride::templates::kFireGauges, 0), under_canvas)
                .get()) {
        first->set_name(std::string(ride::objects::kFirstFireGauge));
    }

    engine::GameObject& gauge_holder =
        *scene.create(std::string(ride::objects::kStationGaugeHolder)).get();
    auto& station_gauge = gauge_holder.add_component<ride::Eki_gage>();
    station_gauge.Ekigage =
        engine::indexed_names(ride::templates::kStationGauges, ride::kStationGaugeSteps);
    station_gauge.canvas = canvas;

    engine::GameObject& holder = *scene.create(std::string(ride::objects::kController)).get();
    holder.add_component<engine::AudioSource>();
    // The starting background set is a switch (--set GameControllerScript.bg_kirikae=N), so
    // it is left to its default here.
    auto& c = holder.add_component<ride::GameControllerScript>();
    c.canvas = canvas;
    c.mascon_j = ride::templates::kMasconJa;
    c.mascon_e = ride::templates::kMasconEn;
    c.howto_j = known(scene, ride::templates::kHowtoJa);
    c.howto_e = known(scene, ride::templates::kHowtoEn);
    c.SP_item_BTN = known(scene, ride::templates::kSpItemButton);
    c.fire_point_txt = fire_point_txt;
    c.bgchange = known(scene, ride::templates::kSweep);
    c.Ekisha = ride::templates::kStation;
    c.SakuraObject = ride::templates::kSakura;
    c.YukiObject = ride::templates::kYuki;
    c.iruka2 = ride::templates::kIruka2;
    c.iruka4 = ride::templates::kIruka4;
    c.jetObject = ride::templates::kJet;
    c.sl = engine::indexed_names(ride::templates::kTrains, ride::kTrainKinds);
    c.FireGauge = engine::indexed_names(ride::templates::kFireGauges, ride::kFireGaugeKinds);
    // The button bar fills these; until then the column is empty.
    for (std::string& name : engine::indexed_names(ride::templates::kColumn, ride::kColumnSlots)) {
        c.btn.push_back(known(scene, std::move(name)));
    }
    c.bell = {"bell", "bell"};
    c.pop = {"pop", "pop"};
    c.pui = {"pui", "pui"};
    fill_scenery(c);

    engine::GameObject& chuff = *scene.create(std::string(ride::objects::kTrainChuff)).get();
    chuff.add_component<engine::AudioSource>();
    chuff.add_component<ride::TrainChuff>();
}

}  // namespace content
