/*
 * Keeps template builders by name and makes the bracketed names of numbered list elements.
 */
#include "engine/templates.h"

#include <algorithm>

namespace engine {

void TemplateCatalog::add(std::string name, TemplateBuilder build) {
    // Adding a name again replaces its earlier builder.
    builders_[std::move(name)] = std::move(build);
}

const TemplateBuilder* TemplateCatalog::find(std::string_view name) const {
    auto found = builders_.find(name);
    // Points into the catalog's own storage, not at a copy.
    return found == builders_.end() ? nullptr : &found->second;
}

std::vector<std::string> TemplateCatalog::names() const {
    std::vector<std::string> all;
    all.reserve(builders_.size());
    for (const auto& [name, build] : builders_) {
        all.push_back(name);
    }
    return all;
}

std::string indexed_name(std::string_view list, int index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

std::vector<std::string> indexed_names(std::string_view list, int count) {
    std::vector<std::string> names;
    // A negative count cast directly would become a huge size; clamped to 0, it yields an empty
    // list.
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        names.push_back(indexed_name(list, i));
    }
    return names;
}

}  // namespace engine
