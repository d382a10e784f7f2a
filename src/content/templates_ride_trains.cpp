// The child's fifteen steam trains: "sl[0]".."sl[14]", pictures "sl_0".."sl_14".
#include <cmath>
#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "ride/ride_names.h"
#include "ride/scenery_layers.h"
#include "ride/sl_wheel_Script.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

// The root carries the train's normal scale, which other parts of the ride change; the
// picture under it scales back up so the train shows as large as the scenery's pictures.
constexpr float kTrainScale = ride::kTrainNormalScale;
constexpr float kPictureScale = ride::kLayerScale / kTrainScale;

// Body pixels (from the top left of the 512×264 picture) where wheels and rod sit.
struct Anchor {
    float x, y;
};
constexpr Anchor kBodyCentre{256, 132};
constexpr Anchor kDrivers[] = {{290, 222}, {370, 222}};
constexpr Anchor kSmallWheels[] = {{48, 236}, {104, 236}, {200, 236}, {446, 236}};
constexpr Anchor kRod{330, 222};
constexpr float kCrank = 0.16f;  // crank radius in body units

Vec3 body_local(Anchor a) {
    return {(a.x - kBodyCentre.x) / 100, (kBodyCentre.y - a.y) / 100, 0};
}

std::shared_ptr<const engine::AnimationGraph> running_graph() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "run";
    graph->states = {{"run", 1, true, {}, {}}};
    return graph;
}

// The train travels left, so its wheels turn anticlockwise.
std::shared_ptr<const engine::AnimationGraph> wheel_graph(float seconds_per_turn) {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "spin";
    graph->states = {{"spin", seconds_per_turn, true, {}, {{0, 1, 0, 0}, {1, 1, 0, 360}}}};
    return graph;
}

// The rod rises and falls with the crank.
std::shared_ptr<const engine::AnimationGraph> rod_graph(float seconds_per_turn) {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "crank";
    engine::AnimationState crank{"crank", seconds_per_turn, true, {}, {}};
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        crank.curve.push_back({t, 1, kCrank * std::sin(t * 2 * engine::kPi), 0});
    }
    graph->states = {crank};
    return graph;
}

struct Graphs {
    std::shared_ptr<const engine::AnimationGraph> run, drivers, small, rod;
};

void part(GameObject& body, const std::string& name, Anchor at, const std::string& sprite,
          const std::shared_ptr<const engine::AnimationGraph>& graph) {
    GameObject& made = *body.scene().create(name, body.handle()).get();
    made.set_local_position(body_local(at));
    made.add_component<engine::SpriteRenderer>(sprite);
    made.add_component<engine::Animator>(graph);
}

void train(GameObject& root, int type, const Graphs& graphs) {
    root.add_tag(std::string(ride::tags::kTrain));
    root.set_local_scale({kTrainScale, kTrainScale, 0});
    root.add_component<engine::Animator>(graphs.run);
    root.add_component<ride::sl_wheel_Script>();
    GameObject& body = *root.scene().create("sl_body", root.handle()).get();
    body.set_local_scale({kPictureScale, kPictureScale, 1});
    body.add_component<engine::SpriteRenderer>("sl_" + std::to_string(type));
    // Drawn in creation order at one depth: body, wheels, then the rod across the drivers.
    for (Anchor wheel : kSmallWheels) {
        part(body, "sl_wheel_small", wheel, "sl_wheel_small", graphs.small);
    }
    for (Anchor wheel : kDrivers) {
        part(body, "sl_wheel", wheel, "sl_wheel", graphs.drivers);
    }
    part(body, "sl_rod", kRod, "sl_rod", graphs.rod);
}

}  // namespace

void register_ride_train_templates(engine::TemplateCatalog& catalog) {
    // Small wheels turn faster than the drivers for the same ground speed.
    const Graphs graphs{running_graph(), wheel_graph(0.8f), wheel_graph(0.8f * 22 / 36),
                        rod_graph(0.8f)};
    for (int type = 0; type < ride::kTrainKinds; ++type) {
        catalog.add(engine::indexed_name(ride::templates::kTrains, type),
                    [type, graphs](GameObject& root) { train(root, type, graphs); });
    }
}

}  // namespace content
