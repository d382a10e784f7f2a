/*
 * Reads, checks, repairs and writes the JSON document of typed entries. load_values is the way in
 * from disk: the file is validated by check_document, unusable entries are replaced from the
 * backup, and a repaired result goes back through dump_document. int_or and set_typed clean their
 * key before touching the values, but find_typed takes it as given, so a direct caller has to pass
 * a key that is already clean.
 */
#include "engine/store_document.h"

#include <utility>
#include <vector>

namespace engine::stored {

nlohmann::json load_values(DurableFile& file, std::string_view format, const EntryCheck& usable) {
    // An empty string means the candidate is accepted; other text is the reason for refusing it.
    // The same check serves the main file and the backup.
    const auto validate = [format](const nlohmann::json& candidate) {
        return check_document(candidate, format);
    };
    std::optional<nlohmann::json> document = file.load(validate);
    if (!document) {
        return nlohmann::json::object();
    }
    nlohmann::json values = std::move((*document)["values"]);
    // What came from the backup is written back at once, so that the next start finds a whole
    // file of its own and says nothing.
    const auto write_back = [&] { file.write(dump_document(format, values)); };
    // A document that did not come from the main file is returned without asking usable about its
    // entries, since there is no further copy to take a better value from.
    if (file.loaded_from() != DurableFile::Source::main) {
        write_back();
        return values;
    }
    // Keys are gathered first, so the backup is read only when some entry needs it and values is
    // not altered while being iterated.
    std::vector<std::string> unusable;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!usable(it.value())) {
            unusable.push_back(it.key());
        }
    }
    if (unusable.empty()) {
        return values;
    }
    const std::optional<nlohmann::json> backup = file.load_backup(validate);
    // Without a backup the unusable entries stay in the result; a reader such as int_or then
    // answers with its fallback.
    if (!backup) {
        return values;
    }
    const nlohmann::json& spare = (*backup)["values"];
    bool restored = false;
    for (const std::string& key : unusable) {
        const auto entry = spare.find(key);
        // An entry that is missing or unusable in the backup too keeps what the main file had.
        if (entry != spare.end() && usable(*entry)) {
            values[key] = *entry;
            file.note_taken_from_backup(key);
            restored = true;
        }
    }
    if (restored) {
        write_back();
    }
    return values;
}

std::int32_t int_or(const nlohmann::json& values, std::string_view key, std::int32_t fallback) {
    // Both steps can end in the fallback: {"int": 3000000000} is found but does not fit, and
    // {"int": 2.0} is a float to the parser, so as_int32 refuses it.
    const nlohmann::json* value = find_typed(values, clean_utf8(key), "int");
    return value == nullptr ? fallback : as_int32(*value).value_or(fallback);
}

void set_typed(nlohmann::json& values, std::string_view key, std::string_view type,
               nlohmann::json value) {
    // The entry is built anew so that no member of an earlier type remains. Setting an int over
    // {"float": 1.5} leaves only the int; with two members typed_value would refuse the entry.
    nlohmann::json entry = nlohmann::json::object();
    entry[std::string(type)] = std::move(value);
    values[clean_utf8(key)] = std::move(entry);
}

std::string check_document(const nlohmann::json& document, std::string_view format) {
    if (!document.is_object()) {
        return std::string("the top level is not an object but ") + document.type_name();
    }
    const auto tag = document.find("format");
    // The string test has to come before get_ref, which throws when the value is of another type.
    if (tag == document.end() || !tag->is_string() ||
        tag->get_ref<const std::string&>() != format) {
        return "\"format\" is not \"" + std::string(format) + "\"";
    }
    const auto values = document.find("values");
    if (values == document.end()) {
        return "no \"values\"";
    }
    if (!values->is_object()) {
        return "\"values\" is not an object";
    }
    return {};
}

std::string dump_document(std::string_view format, const nlohmann::json& values) {
    nlohmann::json document = nlohmann::json::object();
    document["format"] = format;
    document["version"] = kVersion;
    document["values"] = values;
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    std::string text = document.dump(2, ' ', false, kReplace) + "\n";
    if (text.size() > DurableFile::kMaxBytes) {
        // Indenting a large document can double it; compact, it may still fit what a read takes.
        text = document.dump(-1, ' ', false, kReplace) + "\n";
    }
    return text;
}

const nlohmann::json* typed_value(const nlohmann::json& entry, std::string_view type) {
    if (!entry.is_object() || entry.size() != 1) {
        return nullptr;
    }
    const auto value = entry.find(type);
    return value == entry.end() ? nullptr : &*value;
}

const nlohmann::json* find_typed(const nlohmann::json& values, std::string_view key,
                                 std::string_view type) {
    if (!values.is_object()) {
        return nullptr;
    }
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : typed_value(*entry, type);
}

std::optional<std::int32_t> as_int32(const nlohmann::json& value) {
    // The unsigned case goes first because is_number_integer is also true for unsigned values.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range test; here it is
    // compared unsigned and refused.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT32_MAX)) {
            return static_cast<std::int32_t>(number);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

std::string clean_utf8(std::string_view text) {
    // Fast path: plain ASCII is always valid.
    bool ascii = true;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return std::string(text);
    }
    try {
        // Writing the text as JSON with replacement and parsing it back gives exactly the string a
        // saved file would hold, so a key in memory matches the same key after a reload.
        const std::string quoted =
            nlohmann::json(std::string(text))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return nlohmann::json::parse(quoted).get<std::string>();
    } catch (const std::exception&) {
        return std::string();
    }
}

}  // namespace engine::stored
