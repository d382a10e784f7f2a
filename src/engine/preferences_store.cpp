/*
 * Holds all preferences as one JSON object in memory, loaded in the constructor and written back
 * as a whole by flush(). Each entry keeps its value under a type name, so a getter asks for its
 * own type and otherwise returns the fallback. Both setters go through put(), which marks the
 * store dirty; only a successful write clears that mark.
 */
#include "engine/preferences_store.h"

#include "engine/store_document.h"

#include <exception>
#include <utility>

namespace engine {
namespace {

// The test load_values() is given for entries. One with an int is judged by that alone: {"int":
// 3000000000} does not fit 32 bits and is refused, while {"string": "a"} passes.
bool usable(const nlohmann::json& entry) {
    if (const nlohmann::json* number = stored::typed_value(entry, "int")) {
        return stored::as_int32(*number).has_value();
    }
    const nlohmann::json* text = stored::typed_value(entry, "string");
    return text != nullptr && text->is_string();
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file, Log& log, Disk& disk)
    : log_(log), file_(std::move(file), log, "preferences", disk) {
    values_ = stored::load_values(file_, kFormat, usable);
}

std::int32_t PreferencesStore::get_int(std::string_view key, std::int32_t fallback) const {
    return stored::int_or(values_, key, fallback);
}

std::string PreferencesStore::get_string(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* value = stored::find_typed(values_, stored::clean_utf8(key), "string");
    if (value == nullptr || !value->is_string()) {
        return std::string(fallback);
    }
    return value->get<std::string>();
}

void PreferencesStore::set_int(std::string_view key, std::int32_t value) {
    put(key, "int", value);
}

void PreferencesStore::set_string(std::string_view key, std::string value) {
    put(key, "string", stored::clean_utf8(value));
}

void PreferencesStore::put(std::string_view key, std::string_view type, nlohmann::json value) {
    try {
        // Marked dirty only once the value is in place, so a set that throws causes no write.
        // Setting an equal value still counts as a change.
        stored::set_typed(values_, key, type, std::move(value));
        dirty_ = true;
    } catch (const std::exception& e) {
        log_.error(std::string("preferences: setting a value failed (") + e.what() + ")");
    }
}

bool PreferencesStore::has(std::string_view key) const {
    // Cleaned once, so both lookups use the same key.
    const std::string name = stored::clean_utf8(key);
    const nlohmann::json* number = stored::find_typed(values_, name, "int");
    if (number != nullptr && stored::as_int32(*number)) {
        return true;
    }
    const nlohmann::json* text = stored::find_typed(values_, name, "string");
    return text != nullptr && text->is_string();
}

void PreferencesStore::flush() {
    if (!dirty_) {
        return;
    }
    try {
        // If the write fails or building the text throws, dirty_ stays true and the next flush
        // tries again.
        if (file_.write(stored::dump_document(kFormat, values_))) {
            dirty_ = false;
        }
    } catch (const std::exception& e) {
        log_.error(std::string("preferences: flushing failed (") + e.what() + ")");
    }
}

nlohmann::json PreferencesStore::snapshot() const {
    nlohmann::json out = nlohmann::json::object();
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        const std::string& key = it.key();
        // An entry found as an int is not tried as a string, even when the number does not fit;
        // has() does go on to the string. Entries with no readable value are left out.
        if (const nlohmann::json* number = stored::find_typed(values_, key, "int")) {
            if (const std::optional<std::int32_t> n = stored::as_int32(*number)) {
                out[key] = *n;
            }
        } else if (const nlohmann::json* text = stored::find_typed(values_, key, "string")) {
            if (text->is_string()) {
                out[key] = *text;
            }
        }
    }
    return out;
}

}  // namespace engine
