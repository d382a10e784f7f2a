#pragma once

namespace engine {
class Scene;
class TemplateCatalog;
}  // namespace engine

namespace content {

// The lump of coal, the three additive tokens and the pieces they throw.
void register_firebox_templates(engine::TemplateCatalog& catalog);
// "fire_box", the locomotive's firebox, whose door every thrown piece opens and shuts.
void build_main_scene_firebox(engine::Scene& scene);

}  // namespace content
