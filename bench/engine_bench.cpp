// The engine's own costs: a busy frame step and tag look-ups as the scene grows.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "support/test_world.h"

namespace {

// Finds its partner by tag every frame step and nudges it, as the game's components do.
class Nudger : public engine::Component {
  public:
    explicit Nudger(std::string partner_tag) : tag_(std::move(partner_tag)) {}
    std::string_view type_name() const override { return "Nudger"; }
    void on_frame(float dt) override {
        // The look-up is repeated every frame step instead of keeping the handle, because that
        // cost is part of what is measured. A missing partner is skipped.
        if (engine::GameObject* partner = scene().find_with_tag(tag_).get()) {
            engine::Vec3 at = partner->local_position();
            at.x += dt * 0.1f;
            // Jumping back to -10 keeps positions bounded however many iterations run. At 60 steps
            // a second one nudge adds about 0.0017.
            if (at.x > 10) {
                at.x = -10;
            }
            partner->set_local_position(at);
        }
    }

  private:
    std::string tag_;
};

void fill(engine::Scene& scene, int objects) {
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& object = *scene.create("object" + std::to_string(i)).get();
        object.add_tag("tag" + std::to_string(i));
        object.set_local_position({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i % 50)});
        // The modulo closes the ring, so every tag looked for exists: with 500 objects, object 499
        // seeks tag0 and tag6. Each object thus does two look-ups a step, 1000 in all.
        object.add_component<Nudger>("tag" + std::to_string((i + 1) % objects));
        object.add_component<Nudger>("tag" + std::to_string((i + 7) % objects));
    }
}

// Endless back-and-forth moves on their own objects, so they run for the whole benchmark.
void add_tweens(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i) {
        // The figures vary with the index so the tweens are not copies of each other: bobber7 gets
        // 3.0 and 0.57.
        engine::ObjectHandle bobber = scene.create("bobber" + std::to_string(i));
        scene.tweens()
            .move_y(bobber, 1.0f + static_cast<float>(i % 5), 0.5f + 0.01f * static_cast<float>(i))
            .ease(engine::Ease::out_quad)
            .loops(-1, engine::LoopType::yoyo);
    }
}

void BM_FrameStep500ObjectsWith200Tweens(benchmark::State& state) {
    testing_support::TestWorld world;
    engine::Scene& scene = world.start_empty_scene();
    fill(scene, 500);
    add_tweens(scene, 200);
    // One step before the timed loop keeps the first frame's work out of the measurement.
    world.step();
    for (auto _ : state) {
        scene.step(1.0f / 60.0f);
    }
    state.counters["objects"] = static_cast<double>(scene.object_count());
    state.counters["tweens"] = static_cast<double>(scene.tweens().active_tweens());
}
BENCHMARK(BM_FrameStep500ObjectsWith200Tweens)->Unit(benchmark::kMicrosecond);

void BM_FindWithTag(benchmark::State& state) {
    testing_support::TestWorld world;
    engine::Scene& scene = world.start_empty_scene();
    const int objects = static_cast<int>(state.range(0));
    fill(scene, objects);
    // This picks a tag from the middle of the creation order, tag5 of 10 or tag5000 of 10000. The
    // scene is not stepped here, so no Nudger runs.
    const std::string wanted = "tag" + std::to_string(objects / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.find_with_tag(wanted).get());
    }
}
// Sizes a thousand times apart show whether the look-up cost grows with the scene.
BENCHMARK(BM_FindWithTag)->Arg(10)->Arg(10000);

}  // namespace
