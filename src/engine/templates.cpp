#include "engine/templates.h"

namespace engine {

void TemplateCatalog::add(std::string name, TemplateBuilder build) {
    builders_[std::move(name)] = std::move(build);
}

const TemplateBuilder* TemplateCatalog::find(std::string_view name) const {
    auto found = builders_.find(name);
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

}  // namespace engine
