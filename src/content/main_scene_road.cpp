// The road side's part of "MainScene": one scene object per line, each with its templates and
// sounds. Where a line object stands is where its first vehicle or character starts.
#include <string>
#include <vector>

#include "content/layout.h"
#include "content/road.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "road/Car_Script.h"
#include "road/Car_Script2.h"
#include "road/bus_Script.h"
#include "road/donguri_Script.h"
#include "road/kinkyu_Script.h"
#include "road/road_names.h"
#include "road/tram_Script.h"
#include "road/tyrano_Script.h"
#include "road/ufo_Script.h"
#include "road/work_Script.h"

namespace content {
namespace {

// Each line hangs at the scene's root with y and z at 0, so only x tells them apart. The object is
// returned so that the caller can attach its script in the same expression.
engine::GameObject& line(engine::Scene& scene, std::string_view name, float x) {
    engine::GameObject& made = *scene.create(std::string(name)).get();
    made.set_local_position({x, 0, 0});
    return made;
}

}  // namespace

void build_main_scene_road(engine::Scene& scene) {
    // Held until the function returns, so the fields assigned after each add_component are set
    // before the objects' creation steps run.
    engine::Scene::Batch batch(scene);

    auto& cars = line(scene, road::objects::kCarLine, 6).add_component<road::Car_Script>();
    // The number of names comes from the component's own car_variation, so the component has to be
    // added before its list can be built. The bus, emergency, work and acorn lists below depend on
    // the same order.
    cars.car = engine::indexed_names(road::templates::kCars, cars.car_variation);
    auto& cars2 = line(scene, road::objects::kCarLine2, 0).add_component<road::Car_Script2>();
    cars2.car = engine::indexed_names(road::templates::kCars2, cars2.car_variation);

    auto& buses = line(scene, road::objects::kBusLine, 14).add_component<road::bus_Script>();
    buses.car = engine::indexed_names(road::templates::kBuses, buses.car_variation);

    engine::GameObject& emergency = line(scene, road::objects::kKinkyuLine, 20);
    emergency.add_component<engine::AudioSource>();
    auto& kinkyu = emergency.add_component<road::kinkyu_Script>();
    kinkyu.car = engine::indexed_names(road::templates::kKinkyu, kinkyu.car_variation);
    // In each clip the asset name comes first, followed by a label that repeats the field it is
    // stored in.
    kinkyu.se0 = {"siren_0", "kinkyu_Script.se0"};
    kinkyu.se1 = {"siren_1", "kinkyu_Script.se1"};
    kinkyu.se2 = {"siren_2", "kinkyu_Script.se2"};

    engine::GameObject& works = line(scene, road::objects::kWorkLine, -14);
    works.add_component<engine::AudioSource>();
    auto& work = works.add_component<road::work_Script>();
    work.car = engine::indexed_names(road::templates::kWork, work.car_variation);
    // The index picks the slot and also goes into both names, so slot 0 gets "work_0" and
    // "work_Script.se0". The array needs at least kVehicles slots.
    for (int i = 0; i < road::work_Script::kVehicles; ++i) {
        const std::string n = std::to_string(i);
        work.se[static_cast<std::size_t>(i)] = {"work_" + n, "work_Script.se" + n};
    }

    line(scene, road::objects::kTyranoLine, 30).add_component<road::tyrano_Script>().tyrano =
        road::templates::kTyrano;
    line(scene, road::objects::kUfoLine, 2).add_component<road::ufo_Script>().UFO =
        road::templates::kUfo;
    auto& acorns = line(scene, road::objects::kDonguriLine, layout::kAcornX)
                       .add_component<road::donguri_Script>();
    acorns.car = engine::indexed_names(road::templates::kDonguri, acorns.car_variation);
    line(scene, road::objects::kTramLine, 0).add_component<road::tram_Script>().tram =
        road::templates::kTram;
}

}  // namespace content
