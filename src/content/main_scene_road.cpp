// The road side's part of "MainScene": one scene object per line, each with its templates and
// sounds. Where a line object stands is where its first vehicle or character starts.
#include <string>
#include <vector>

#include "content/road.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "road/Car_Script.h"
#include "road/Car_Script2.h"
#include "road/bus_Script.h"
#include "road/donguri_Script.h"
#include "road/kinkyu_Script.h"
#include "road/tram_Script.h"
#include "road/tyrano_Script.h"
#include "road/ufo_Script.h"
#include "road/work_Script.h"

namespace content {
namespace {

std::vector<std::string> indexed_list(std::string_view field, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }
    return names;
}

engine::GameObject& line(engine::Scene& scene, std::string name, float x) {
    engine::GameObject& made = *scene.create(std::move(name)).get();
    made.set_local_position({x, 0, 0});
    return made;
}

}  // namespace

void build_main_scene_road(engine::Scene& scene) {
    engine::Scene::Batch batch(scene);

    auto& cars = line(scene, "CarObject", 6).add_component<road::Car_Script>();
    cars.car = indexed_list("Car_Script.car", cars.car_variation);
    auto& cars2 = line(scene, "CarObject2", 0).add_component<road::Car_Script2>();
    cars2.car = indexed_list("Car_Script2.car", cars2.car_variation);

    auto& buses = line(scene, "BusObject", 14).add_component<road::bus_Script>();
    buses.car = indexed_list("bus_Script.car", buses.car_variation);

    engine::GameObject& emergency = line(scene, "KinkyuObject", 20);
    emergency.add_component<engine::AudioSource>();
    auto& kinkyu = emergency.add_component<road::kinkyu_Script>();
    kinkyu.car = indexed_list("kinkyu_Script.car", kinkyu.car_variation);
    kinkyu.se0 = {"siren_0", "kinkyu_Script.se0"};
    kinkyu.se1 = {"siren_1", "kinkyu_Script.se1"};
    kinkyu.se2 = {"siren_2", "kinkyu_Script.se2"};

    engine::GameObject& works = line(scene, "WorkObject", -14);
    works.add_component<engine::AudioSource>();
    auto& work = works.add_component<road::work_Script>();
    work.car = indexed_list("work_Script.car", work.car_variation);
    for (int i = 0; i < road::work_Script::kVehicles; ++i) {
        const std::string n = std::to_string(i);
        work.se[static_cast<std::size_t>(i)] = {"work_" + n, "work_Script.se" + n};
    }

    line(scene, "TyranoObject", 30).add_component<road::tyrano_Script>().tyrano = "tyrano";
    line(scene, "UFOObject", 2).add_component<road::ufo_Script>().UFO = "UFO";
    auto& acorns = line(scene, "DonguriObject", 6.5f).add_component<road::donguri_Script>();
    acorns.car = indexed_list("donguri_Script.car", acorns.car_variation);
    line(scene, "TramObject", 0).add_component<road::tram_Script>().tram = "tram";
}

}  // namespace content
