#pragma once

#include <string>
#include <string_view>

namespace engine {
class Scene;
class TemplateCatalog;
}  // namespace engine

namespace content {

// The lump of coal, the three additive tokens and the pieces they throw.
void register_firebox_templates(engine::TemplateCatalog& catalog);
// "fire_box", the locomotive's firebox, whose door every thrown piece opens and shuts.
void build_main_scene_firebox(engine::Scene& scene);

inline constexpr std::string_view kCoalStoneTemplate = "coal_BTN.coal_stone";
inline constexpr int kAdditiveGrades = 3;
// Token i throws the piece of grade i + 1.
inline std::string additive_token_template(int i) {
    return "tenkazai[" + std::to_string(i) + "]";
}
inline std::string additive_piece_template(int i) {
    return "tenkazai_Script.coal_stone[" + std::to_string(i) + "]";
}

}  // namespace content
