#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "hearts/heart_controller_Script.h"
#include "ride/GameControllerScript.h"
#include "support/test_world.h"

namespace road_test {

// A bare ride (a controller without scenery, the heart ledger) with the road's real templates;
// each test adds the lines it looks at, so that no other line draws from the random numbers.
class RoadWorld {
  public:
    explicit RoadWorld(float frame_time = 1.0f / 60.0f);

    void start(const std::function<void(engine::Scene&)>& lines);

    // A line object at x carrying T, its template list filled from `field`.
    template <class T>
    static T& line(engine::Scene& scene, std::string name, float x);

    testing_support::TestWorld world;

    engine::Scene& scene() { return world.scene(); }
    ride::GameControllerScript& controller();
    hearts::heart_controller_Script& ledger();
    engine::GameObject* tagged(std::string_view tag) { return scene().find_with_tag(tag).get(); }
    std::vector<engine::GameObject*> live_with_tag(std::string_view tag);
    float x_of(std::string_view tag);
    // Steps frames holding the train's speed at `speed` before each one.
    void hold_speed(float speed, int frames);
    void hold_speed_for(float speed, double seconds);
    // Steps until `done` holds or `seconds` have passed; false on time-out.
    bool run_until(float speed, double seconds, const std::function<bool()>& done);
    // A press on the centre of the object's tap box, through the normal hit test.
    void tap(const engine::GameObject& object);
    int plays(const std::string& label) { return world.audio().plays(label); }
};

std::vector<std::string> indexed_list(std::string_view field, int count);

// A 1-in-n heart draw at the two edges of its winning share 1/n: just under it the tap wins,
// just over it the tap loses; either edge moves when n does.
struct ChanceEdge {
    double place;
    bool wins;
};
std::vector<ChanceEdge> chance_edges(int n);
// Whether a first tap on the object wins a heart with its draw at `place` of the range asked.
bool tap_wins_a_heart(RoadWorld& road, const engine::GameObject& object, double place);

template <class T>
T& RoadWorld::line(engine::Scene& scene, std::string name, float x) {
    engine::GameObject& holder = *scene.create(std::move(name)).get();
    holder.set_local_position({x, 0, 0});
    return holder.add_component<T>();
}

}  // namespace road_test
