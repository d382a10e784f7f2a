#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Scene;

// The scene's objects for a dump, oldest first: id, name, template (null when built in place),
// tags, parent id (or null), world position, scale and rotation, own alpha and active flag, and
// every component's fields under its class name.
nlohmann::json dump_objects(const Scene& scene);

}  // namespace engine
