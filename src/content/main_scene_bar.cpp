// The bar's part of "MainScene": the back track, the offer-button switch, the compass display
// and the developer's background button. The column itself is ordered by the ride controller
// from the "btn[i]" templates.
#include <string>
#include <vector>

#include "bar/Btn_controller_Script.h"
#include "bar/bar_names.h"
#include "content/bar.h"
#include "effects/effects_names.h"
#include "effects/mojiCntScript.h"
#include "engine/audio_source.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "ride/Ushiro_Densha_Script.h"
#include "ride/ride_names.h"
#include "shell/shell_names.h"

namespace content {
namespace {

// Reuses the shell's canvas when there is one and otherwise makes an empty one, so this part can
// also be built without the shell.
engine::ObjectHandle canvas_of(engine::Scene& scene) {
    if (engine::ObjectHandle canvas = scene.find(shell::objects::kCanvas)) {
        return canvas;
    }
    return scene.create(std::string(shell::objects::kCanvas));
}

// The developer's button shows only when one of its switches was set.
bool test_button_wanted(const engine::Scene& scene) {
    // The table may be absent, which counts as no switch set. Only the presence of an entry for
    // the class matters here, not the value given to it.
    const engine::FieldOverrides* overrides = scene.services().overrides;
    return overrides != nullptr && overrides->entries().count(bar::kFixedSetButtonClass) != 0;
}

}  // namespace

void build_main_scene_bar(engine::Scene& scene) {
    // Groups the creations below into one unit, so that the components' creation steps find the
    // fields and objects set up after add_component, such as the train lists and the canvas.
    engine::Scene::Batch batch(scene);
    const engine::ObjectHandle canvas = canvas_of(scene);

    engine::GameObject& back_track = *scene.create(std::string(ride::objects::kBackTrack)).get();
    back_track.set_local_position({-23, -0.8f, 36});
    back_track.add_component<engine::AudioSource>();
    auto& trains = back_track.add_component<ride::Ushiro_Densha_Script>();
    // The list length comes from the component's own variation count, so a change to that default
    // resizes the list with it. The bullet trains below follow the same rule.
    trains.zairaisen =
        engine::indexed_names(bar::templates::kLocalTrains, trains.zairaisen_variation);
    trains.shinkansen =
        engine::indexed_names(bar::templates::kBulletTrains, trains.shinkansen_variation);

    engine::GameObject& offers = *scene.create(std::string(bar::objects::kOffers)).get();
    auto& offer = offers.add_component<bar::Btn_controller_Script>();
    offer.koukokunashiBtn_j = bar::templates::kOfferButtonJa;
    offer.koukokunashiBtn_e = bar::templates::kOfferButtonEn;
    offer.canvas = canvas;

    engine::GameObject& compass = *scene.create(std::string(effects::objects::kCompass)).get();
    auto& labels = compass.add_component<effects::mojiCntScript>();
    // One label name for each compass direction; the count is shared with the effects code so the
    // two stay in step.
    labels.moji_kirikae =
        engine::indexed_names(effects::templates::kCompassLabels, effects::kCompassDirections);
    labels.canvas = canvas;

    // The button comes from a template, so it must be registered before the scene is built; the
    // canvas is its parent like that of the other bar pieces.
    if (test_button_wanted(scene)) {
        engine::Placement placement;
        placement.parent = canvas;
        scene.instantiate(bar::templates::kFixedSetButton, placement);
    }
}

}  // namespace content
