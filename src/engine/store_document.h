#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/durable_file.h"

namespace engine {

// The document shape both stores use, with the type kept beside each value:
//   {"format": "<store's format name>", "version": 1,
//    "values": {"<key>": {"<type>": <value>}, ...}}
// An entry is an object with exactly one member, named after its type.
namespace stored {

inline constexpr int kVersion = 1;

// Says whether one entry ({"<type>": value}) holds a value its store can read.
using EntryCheck = std::function<bool(const nlohmann::json& entry)>;

// Why `document` is not a store document of `format`; empty when it is.
std::string check_document(const nlohmann::json& document, std::string_view format);
// The whole file for `values` (an object of entries), indented unless only the compact form fits
// DurableFile::kMaxBytes. Invalid UTF-8 is replaced, never thrown.
std::string dump_document(std::string_view format, const nlohmann::json& values);
// The value of the entry `key` when that entry is {"<type>": value}; null otherwise.
const nlohmann::json* find_typed(const nlohmann::json& values, std::string_view key,
                                 std::string_view type);
// The value of an entry of exactly one member named `type`; null otherwise.
const nlohmann::json* typed_value(const nlohmann::json& entry, std::string_view type);
// A JSON integer that fits in 32 signed bits.
std::optional<std::int32_t> as_int32(const nlohmann::json& value);
// `text` with invalid UTF-8 sequences replaced by U+FFFD, as they would be written.
std::string clean_utf8(std::string_view text);
// The entries of the store document in `file` (its backup, or nothing) as a JSON object. An entry
// of the main file that `usable` refuses is taken from the backup when the backup's is usable,
// key by key, with one log line each: a hand-edited or damaged value does not lose a good copy.
// Whatever came from the backup is written back to the main file before this returns.
nlohmann::json load_values(DurableFile& file, std::string_view format, const EntryCheck& usable);
// The 32-bit integer under `key`, or `fallback` when it is absent, of another type or too big.
std::int32_t int_or(const nlohmann::json& values, std::string_view key, std::int32_t fallback);
// Replaces the entry under `key` with {"<type>": value}.
void set_typed(nlohmann::json& values, std::string_view key, std::string_view type,
               nlohmann::json value);

}  // namespace stored

}  // namespace engine
