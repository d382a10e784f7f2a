// The bar's part of "MainScene": the back track, the offer-button switch, the compass display
// and the developer's background button. The column itself is ordered by the ride controller
// from the "btn[i]" templates.
#include <string>
#include <vector>

#include "bar/Btn_controller_Script.h"
#include "content/bar.h"
#include "effects/mojiCntScript.h"
#include "engine/audio_source.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "ride/Ushiro_Densha_Script.h"

namespace content {
namespace {

std::vector<std::string> indexed_list(std::string_view field, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }
    return names;
}

engine::ObjectHandle canvas_of(engine::Scene& scene) {
    if (engine::ObjectHandle canvas = scene.find("Canvas")) {
        return canvas;
    }
    return scene.create("Canvas");
}

// The developer's button shows only when one of its switches was set.
bool test_button_wanted(const engine::Scene& scene) {
    const engine::FieldOverrides* overrides = scene.services().overrides;
    return overrides != nullptr && overrides->entries().count("BgCange_BTN_test") != 0;
}

}  // namespace

void build_main_scene_bar(engine::Scene& scene) {
    engine::Scene::Batch batch(scene);
    const engine::ObjectHandle canvas = canvas_of(scene);

    engine::GameObject& back_track = *scene.create("Ushiro_Densha").get();
    back_track.set_local_position({-23, -0.8f, 36});
    back_track.add_component<engine::AudioSource>();
    auto& trains = back_track.add_component<ride::Ushiro_Densha_Script>();
    trains.zairaisen = indexed_list("zairaisen", trains.zairaisen_variation);
    trains.shinkansen = indexed_list("shinkansen", trains.shinkansen_variation);

    engine::GameObject& offers = *scene.create("Btn_controller").get();
    auto& offer = offers.add_component<bar::Btn_controller_Script>();
    offer.koukokunashiBtn_j = "koukokunashiBtn_j";
    offer.koukokunashiBtn_e = "koukokunashiBtn_e";
    offer.canvas = canvas;

    engine::GameObject& compass = *scene.create("moji_Cnt").get();
    auto& labels = compass.add_component<effects::mojiCntScript>();
    labels.moji_kirikae = indexed_list("moji_kirikae", 16);
    labels.canvas = canvas;

    if (test_button_wanted(scene)) {
        engine::Placement placement;
        placement.parent = canvas;
        scene.instantiate("BgCange_BTN_test", placement);
    }
}

}  // namespace content
