/*
 * Holds the saved values in memory as one JSON object and writes the whole document to disk after
 * each change. Loads read only the memory copy, checking type and range on every access, so a
 * malformed entry gives the fallback and never an error. The three save methods all end in put,
 * which changes memory first and the file second.
 */
#include "engine/save_store.h"

#include "engine/store_document.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {
namespace {

// Null, a value that is not a string and text that Date::parse rejects all come out as nullopt, so
// callers can pass a lookup result straight in.
std::optional<Date> as_date(const nlohmann::json* value) {
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return Date::parse(value->get_ref<const std::string&>());
}

// Decides whether a stored entry counts as readable. An entry found to hold an int is judged as an
// int alone, so 2147483648, one past the 32-bit maximum, makes it unusable without trying the
// other types.
bool usable(const nlohmann::json& entry) {
    if (const nlohmann::json* number = stored::typed_value(entry, "int")) {
        return stored::as_int32(*number).has_value();
    }
    if (const nlohmann::json* flag = stored::typed_value(entry, "bool")) {
        return flag->is_boolean();
    }
    return as_date(stored::typed_value(entry, "date")).has_value();
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path file, Log& log, Disk& disk)
    : log_(log), file_(std::move(file), log, "save store", disk) {
    // file_ is declared before values_ and built in the initializer list, so it is ready to be
    // read here.
    values_ = stored::load_values(file_, kFormat, usable);
}

std::int32_t SaveStore::load_int(std::string_view key, std::int32_t fallback) const {
    return stored::int_or(values_, key, fallback);
}

bool SaveStore::load_bool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = stored::find_typed(values_, stored::clean_utf8(key), "bool");
    if (value == nullptr || !value->is_boolean()) {
        return fallback;
    }
    return value->get<bool>();
}

std::optional<Date> SaveStore::load_date(std::string_view key) const {
    return as_date(stored::find_typed(values_, stored::clean_utf8(key), "date"));
}

Date SaveStore::load_date(std::string_view key, Date fallback) const {
    return load_date(key).value_or(fallback);
}

void SaveStore::save_int(std::string_view key, std::int32_t value) {
    put(key, "int", value);
}

void SaveStore::save_bool(std::string_view key, bool value) {
    put(key, "bool", value);
}

void SaveStore::save_date(std::string_view key, Date value) {
    const std::string text = value.to_string();
    // The text must parse back to the same date. A failed parse gives an empty optional, which
    // compares unequal to any date, so this one test covers both a rejected text and a changed
    // value.
    if (Date::parse(text) != value) {
        log_.warning("save store: refused to save the impossible date " + text + " under \"" +
                     stored::clean_utf8(key) + "\"");
        return;
    }
    put(key, "date", text);
}

void SaveStore::put(std::string_view key, std::string_view type, nlohmann::json value) {
    try {
        // Memory is updated before the write, so loads return the new value even when writing
        // fails, and the next put writes it along with everything else.
        stored::set_typed(values_, key, type, std::move(value));
        file_.write(stored::dump_document(kFormat, values_));
    } catch (const std::exception& e) {
        log_.error(std::string("save store: saving failed (") + e.what() + ")");
    }
}

bool SaveStore::has(std::string_view key) const {
    const std::string name = stored::clean_utf8(key);
    const nlohmann::json* number = stored::find_typed(values_, name, "int");
    // An int out of range does not settle the answer; the other two types are still tried.
    if (number != nullptr && stored::as_int32(*number)) {
        return true;
    }
    const nlohmann::json* flag = stored::find_typed(values_, name, "bool");
    if (flag != nullptr && flag->is_boolean()) {
        return true;
    }
    return as_date(stored::find_typed(values_, name, "date")).has_value();
}

nlohmann::json SaveStore::snapshot() const {
    nlohmann::json out = nlohmann::json::object();
    // Each entry is copied under the first type it is found to hold. If the value under that type
    // is unreadable, the key is left out.
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        const std::string& key = it.key();
        if (const nlohmann::json* number = stored::find_typed(values_, key, "int")) {
            if (const std::optional<std::int32_t> n = stored::as_int32(*number)) {
                out[key] = *n;
            }
        } else if (const nlohmann::json* flag = stored::find_typed(values_, key, "bool")) {
            if (flag->is_boolean()) {
                out[key] = flag->get<bool>();
            }
        } else if (const std::optional<Date> date =
                       as_date(stored::find_typed(values_, key, "date"))) {
            out[key] = date->to_string();
        }
    }
    return out;
}

}  // namespace engine
