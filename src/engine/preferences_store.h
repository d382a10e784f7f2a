#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/durable_file.h"
#include "engine/log.h"

namespace engine {

// The platform's small preferences store: 32-bit integers and strings by key. Sets stay in memory
// until flush(), which writes the whole file durably (see DurableFile); there is no flush on
// destruction, so unflushed sets are lost, as the caller's contract says every set is flushed.
//
// File encoding (JSON, the type kept beside each value):
//   {
//     "format": "poppo-preferences",
//     "version": 1,
//     "values": {
//       "kidou":     {"int": 1},
//       "SaveHeart": {"int": 8},
//       "someName":  {"string": "text"}
//     }
//   }
// A value of the other type, an int outside 32 bits or an entry of an unknown shape reads as the
// fallback; such entries are kept as they are until that key is set again, unless the backup holds
// a readable value under the same key, which is then used (and logged). A file that is not of
// this shape counts as corrupt (set aside, backup used, else defaults).
//
// A flush that cannot be written is logged once per streak of failures; the values stay in memory
// and the next flush writes them again (even with nothing new set). Nothing here throws. Keys and
// strings should be UTF-8; invalid bytes are replaced by U+FFFD when set, so what is read back
// after a restart is what was read before it.
//
// Single-threaded: use it from the main thread.
class PreferencesStore {
  public:
    static constexpr std::string_view kFormat = "poppo-preferences";

    // Loads `file` (or its backup) at once; a missing file means all defaults.
    PreferencesStore(std::filesystem::path file, Log& log, Disk& disk = PosixDisk::shared());
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    std::int32_t get_int(std::string_view key, std::int32_t fallback) const;
    std::string get_string(std::string_view key, std::string_view fallback) const;
    void set_int(std::string_view key, std::int32_t value);
    void set_string(std::string_view key, std::string value);

    // True when the key holds a readable int or string.
    bool has(std::string_view key) const;
    // Writes the values durably when anything was set since the last successful flush.
    void flush();

    // The readable values as plain JSON: ints as numbers, strings as strings.
    nlohmann::json snapshot() const;

    // True while something set has not yet reached the disk (not flushed, or the flush failed).
    bool write_pending() const { return dirty_; }
    const std::filesystem::path& path() const { return file_.path(); }

  private:
    void put(std::string_view key, std::string_view type, nlohmann::json value);

    Log& log_;
    DurableFile file_;
    nlohmann::json values_ = nlohmann::json::object();
    bool dirty_ = false;
};

}  // namespace engine
