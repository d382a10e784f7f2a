#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/date.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/handle.h"

// How links, dates and template lists of the shell's components appear in dumps.
namespace shell {

inline nlohmann::json object_view(const engine::ObjectHandle& handle) {
    if (const engine::GameObject* object = handle.get()) {
        return object->name();
    }
    return nullptr;
}

template <class T>
nlohmann::json component_view(const engine::ComponentHandle<T>& handle) {
    return object_view(handle.object());
}

inline nlohmann::json date_view(const engine::Date& date) {
    return date.to_string();
}

inline nlohmann::json names_view(const std::vector<std::string>& names) {
    return names;
}

}  // namespace shell
