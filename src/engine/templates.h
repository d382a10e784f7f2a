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

// The named templates a game can copy into its scenes. The parts of the game add and extend
// templates in any order; sealing then puts each template together and refuses a catalogue in
// which a part would go missing, so no order of registration can lose one silently.
class TemplateCatalog {
  public:
    // A template of its own.
    void add(std::string name, TemplateBuilder build);
    // A new template: `base` as it is once sealed (with its extension), then `more`.
    void derive(std::string name, std::string base, TemplateBuilder more);
    // More on a template another part adds: `more` runs after it. One extension a template,
    // so that no two extensions depend on which came first.
    void extend(std::string name, TemplateBuilder more);

    // Puts every template together. Gives the problems in one line (a name added twice, a base
    // or an extended template that nothing adds, a template made from itself), or nothing.
    // After sealing, only new templates of their own may join; nothing more can be extended.
    std::optional<std::string> seal();
    bool sealed() const { return sealed_; }

    // Only a sealed catalogue is read: before then a template may still lack its parts.
    const TemplateBuilder* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // The names added or derived so far, sealed or not.
    std::vector<std::string> names() const;

  private:
    struct Recipe {
        std::optional<std::string> base;
        TemplateBuilder build;
    };
    struct Settling;
    bool settle(const std::string& name, Settling& settling);

    std::map<std::string, Recipe, std::less<>> recipes_;
    std::map<std::string, TemplateBuilder, std::less<>> extensions_;
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
    std::vector<std::string> problems_;
    bool sealed_ = false;
};

// The template name of entry `index` of a template list: "sl[7]".
std::string indexed_name(std::string_view list, int index);
// Entries 0 .. count - 1 of a template list.
std::vector<std::string> indexed_names(std::string_view list, int count);

}  // namespace engine
