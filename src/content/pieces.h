#pragma once

#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {
class GameObject;
struct AnimationGraph;
}  // namespace engine

// Small pieces the template files build with.
namespace content {

// "_j" or "_e": the language a template's or an object's name is for.
inline const char* language_suffix(bool japanese) {
    return japanese ? "_j" : "_e";
}
// "_ja" or "_en": the language a picture's name is for.
inline const char* sprite_suffix(bool japanese) {
    return japanese ? "_ja" : "_en";
}
// The generated picture of a text key in one language.
inline std::string text_sprite(const std::string& key, bool japanese) {
    return "txt_" + key + sprite_suffix(japanese);
}

// A new child object at `at` in its parent's space.
engine::GameObject& child(engine::GameObject& parent, const std::string& name, engine::Vec3 at);
// A child that shows `sprite`.
engine::GameObject& picture(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                            const std::string& sprite);

// The heart a lucky tap wins: it rises, swells and goes.
std::shared_ptr<const engine::AnimationGraph> heart_graph();

}  // namespace content
