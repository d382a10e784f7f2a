/*
 * Collects template recipes and composes each into a single build function. Before sealing, add,
 * derive and extend only record what they are given and note repeated names. seal then runs settle
 * over every recipe, which settles a base before the template made from it and puts the finished
 * function in builders_. find reads builders_ alone and throws until sealing is done, so
 * registration, seal and look-up must come in that order.
 */
#include "engine/templates.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

std::string quoted(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text.append(1, '\'').append(name).append(1, '\'');
    return text;
}

// Several problems still make one line; the first few say enough to start mending.
std::string one_line(const std::vector<std::string>& problems) {
    // Five problems give the first three, separated by semicolons, followed by "; and 2 more".
    constexpr std::size_t kShown = 3;
    std::string line = "templates: ";
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i) {
        line.append(i == 0 ? "" : "; ").append(problems[i]);
    }
    if (problems.size() > kShown) {
        line += "; and " + std::to_string(problems.size() - kShown) + " more";
    }
    return line;
}

}  // namespace

// State of one sealing run: the problems found so far, the chain of names now being settled, which
// exposes a cycle, and the names given up on, so that templates sharing a broken base do not
// report it again.
struct TemplateCatalog::Settling {
    std::vector<std::string> problems;
    std::vector<std::string> making;
    std::set<std::string, std::less<>> failed;
};

void TemplateCatalog::add(std::string name, TemplateBuilder build) {
    if (sealed_) {
        // Only the tests add after sealing; a repeated name there is a fault in the test.
        if (recipes_.contains(name)) {
            throw std::logic_error("template " + quoted(name) + " is added twice");
        }
        // No sealing run will pick this one up, so the builder goes straight to where find looks.
        // It is copied because build is moved into the recipe below, which is what makes names
        // list it.
        builders_[name] = build;
    }
    // try_emplace leaves the first recipe in place when the name is taken; the repeat only becomes
    // a problem for seal to report.
    if (!recipes_.try_emplace(name, Recipe{std::nullopt, std::move(build)}).second) {
        problems_.push_back(quoted(name) + " is added twice");
    }
}

void TemplateCatalog::derive(std::string name, std::string base, TemplateBuilder more) {
    if (sealed_) {
        throw std::logic_error("template " + quoted(name) + " is derived after sealing");
    }
    if (!recipes_.try_emplace(name, Recipe{std::move(base), std::move(more)}).second) {
        problems_.push_back(quoted(name) + " is added twice");
    }
}

void TemplateCatalog::extend(std::string name, TemplateBuilder more) {
    if (sealed_) {
        throw std::logic_error("template " + quoted(name) + " is extended after sealing");
    }
    // Whether the extended template exists is not asked here, because it may be added later; seal
    // checks that.
    if (!extensions_.try_emplace(name, std::move(more)).second) {
        problems_.push_back(quoted(name) + " is extended twice");
    }
}

std::optional<std::string> TemplateCatalog::seal() {
    if (sealed_) {
        return std::nullopt;
    }
    // Starts from the problems noted during registration, so both kinds end up in the same line.
    Settling settling{problems_, {}, {}};
    for (const auto& [name, recipe] : recipes_) {
        settle(name, settling);
    }
    for (const auto& [name, more] : extensions_) {
        if (!recipes_.contains(name)) {
            settling.problems.push_back(quoted(name) + " is extended, but nothing adds it");
        }
    }
    // The catalogue counts as sealed even when problems were found, and a later call returns
    // nothing, so the first answer is the one to act on. A template that failed has no builder and
    // find gives null for it.
    sealed_ = true;
    if (settling.problems.empty()) {
        return std::nullopt;
    }
    return one_line(settling.problems);
}

bool TemplateCatalog::settle(const std::string& name, Settling& settling) {
    if (builders_.contains(name)) {
        return true;
    }
    if (settling.failed.contains(name)) {
        return false;
    }
    // If a is made from b and b from a, settling a puts a and then b on the chain and meets a
    // again. That is reported once, and both names end up in failed as the calls return.
    if (std::find(settling.making.begin(), settling.making.end(), name) != settling.making.end()) {
        settling.problems.push_back(quoted(name) + " is made from itself");
        settling.failed.insert(name);
        return false;
    }
    const Recipe& recipe = recipes_.at(name);
    TemplateBuilder first;
    if (recipe.base) {
        if (!recipes_.contains(*recipe.base)) {
            settling.problems.push_back(quoted(name) + " is made from " + quoted(*recipe.base) +
                                        ", which nothing adds");
            settling.failed.insert(name);
            return false;
        }
        settling.making.push_back(name);
        const bool base_settled = settle(*recipe.base, settling);
        settling.making.pop_back();
        if (!base_settled) {
            settling.failed.insert(name);
            return false;
        }
        // The base's finished function already includes the base's own base and extension, so a
        // derived template inherits them all.
        first = builders_.at(*recipe.base);
    }
    const auto extension = extensions_.find(name);
    TemplateBuilder last = extension != extensions_.end() ? extension->second : TemplateBuilder{};
    if (!first && !last) {
        builders_[name] = recipe.build;
        return true;
    }
    // The parts run in the order base, own build, own extension, so later ones can rely on what
    // earlier ones put on the root. They are captured by value, so the function does not depend on
    // the recipe or extension entries.
    builders_[name] = [first = std::move(first), build = recipe.build,
                       last = std::move(last)](GameObject& root) {
        if (first) {
            first(root);
        }
        build(root);
        if (last) {
            last(root);
        }
    };
    return true;
}

const TemplateBuilder* TemplateCatalog::find(std::string_view name) const {
    if (!sealed_) {
        throw std::logic_error("the template catalogue is read before it is sealed");
    }
    auto found = builders_.find(name);
    // The pointer leads into a std::map, whose elements stay where they are when templates are
    // added later.
    return found == builders_.end() ? nullptr : &found->second;
}

// Names come out in sorted order, not in order of registration, and include templates that failed
// to settle.
std::vector<std::string> TemplateCatalog::names() const {
    std::vector<std::string> all;
    all.reserve(recipes_.size());
    for (const auto& [name, recipe] : recipes_) {
        all.push_back(name);
    }
    return all;
}

std::string indexed_name(std::string_view list, int index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

std::vector<std::string> indexed_names(std::string_view list, int count) {
    std::vector<std::string> names;
    // A negative count is raised to 0 before the cast, since -1 would become a huge size and make
    // reserve throw. The loop then yields an empty list.
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        names.push_back(indexed_name(list, i));
    }
    return names;
}

}  // namespace engine
