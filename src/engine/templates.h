#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;

// Where a copied template goes. Without a parent, `position` is a world position. With a parent,
// `keep_world_position` says whether the template's (or the given) position is kept on screen
// or taken as local to the parent.
struct Placement {
    std::optional<Vec3> position;
    ObjectHandle parent;
    bool keep_world_position = false;
};

// Fills a freshly made root object with its picture, tags, components, field values and children.
using TemplateBuilder = std::function<void(GameObject& root)>;

// The named templates a game can copy into its scenes.
class TemplateCatalog {
  public:
    void add(std::string name, TemplateBuilder build);
    const TemplateBuilder* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;

  private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

// The template name of entry `index` of a template list: "sl[7]".
std::string indexed_name(std::string_view list, int index);
// Entries 0 .. count - 1 of a template list.
std::vector<std::string> indexed_names(std::string_view list, int count);

}  // namespace engine
