#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// "MainScene": the shell's part (script folder, canvas, heart ledger and its panel, network
// watch) comes first, then the ride's part, which finds those by name.
void build_main_scene(engine::Scene& scene);
void build_main_scene_shell(engine::Scene& scene);
void build_main_scene_ride(engine::Scene& scene);

// The two scenes before the ride.
void build_intro_scene(engine::Scene& scene);
void build_title_scene(engine::Scene& scene);

}  // namespace content
