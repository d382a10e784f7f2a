#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/date.h"
#include "engine/durable_file.h"
#include "engine/log.h"

namespace engine {

// The game's save file: typed values (32-bit signed integer, boolean, date) by string key, each
// load naming the value returned when the key is absent or unreadable. Every save writes the whole
// file durably at once (see DurableFile); nobody flushes it.
//
// File encoding (JSON, the type kept beside each value):
//   {
//     "format": "poppo-save",
//     "version": 1,
//     "values": {
//       "heartCount": {"int": 8},
//       "easyS_sumi": {"bool": true},
//       "todayNow":   {"date": "2027-01-01"}
//     }
//   }
// A value of another type than the one asked for (a bool read as an int), an int outside 32 bits,
// a malformed or impossible date, or an entry of an unknown shape reads as the fallback; such
// entries are kept as they are until that key is saved again, unless the backup holds a readable
// value under the same key, which is then used (and logged). A file that is not of this shape
// counts as corrupt (set aside, backup used, else defaults).
//
// A save that cannot be written (read-only folder, full disk) is logged once per streak of
// failures; the value stays in memory (loads see it) and the whole file is written again at the
// next save. Nothing here throws. Keys and dates: keys should be UTF-8 (invalid bytes are replaced
// by U+FFFD); a date that would not read back (an impossible day, a year outside 0000..9999) is
// refused with a warning.
//
// Single-threaded: use it from the main thread.
class SaveStore {
  public:
    static constexpr std::string_view kFormat = "poppo-save";

    // Loads `file` (or its backup) at once; a missing file means all defaults.
    SaveStore(std::filesystem::path file, Log& log, Disk& disk = PosixDisk::shared());
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    std::int32_t load_int(std::string_view key, std::int32_t fallback) const;
    bool load_bool(std::string_view key, bool fallback) const;
    std::optional<Date> load_date(std::string_view key) const;
    Date load_date(std::string_view key, Date fallback) const;

    void save_int(std::string_view key, std::int32_t value);
    void save_bool(std::string_view key, bool value);
    void save_date(std::string_view key, Date value);

    // True when the key holds a readable value of one of the three types.
    bool has(std::string_view key) const;
    // The readable values as plain JSON: ints as numbers, bools as booleans, dates as
    // "YYYY-MM-DD" strings. Unreadable entries are left out.
    nlohmann::json snapshot() const;

    // True while the last save could not be written; the next save retries.
    bool write_pending() const { return file_.failing(); }
    const std::filesystem::path& path() const { return file_.path(); }

  private:
    void put(std::string_view key, std::string_view type, nlohmann::json value);

    Log& log_;
    DurableFile file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
