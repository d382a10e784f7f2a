#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Scene;

// The scene's objects for a dump, oldest first: id, name, template (null when built in place),
// tags, parent id (or null), world position, scale and rotation, own alpha and active flag, and
// every component's fields under its class name.
nlohmann::json dump_objects(const Scene& scene);

// A dump as the text of its file, indented. Strings that are not UTF-8 (a folder's name in a log
// line, a value from the command line) have their bad bytes replaced by U+FFFD; nothing throws.
std::string dump_text(const nlohmann::json& dump);

}  // namespace engine
