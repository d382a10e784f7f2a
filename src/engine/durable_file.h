#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine {

// One JSON document kept durably on disk, with a backup of the previous good copy. The save store
// and the preferences store each own one; this is the only place that calls fsync and rename.
//
// Files, for the target "save.json":
//   save.json          the current document
//   save.json.bak      the previous good copy of save.json, refreshed before each replacement
//   save.json.tmp      a write in progress (save.json.bak.tmp for the backup); left over only
//                      after a crash, harmless, overwritten by the next write
//   save.json.bad-<n>  a file that could not be used, set aside for inspection and never deleted
//                      (n = 1, 2, ...; a bad backup becomes save.json.bak.bad-<n>)
//
// Writing replaces a file whole: the bytes go to the temporary file in the same folder, which is
// fsynced and renamed over the target; then the folder is fsynced. Before the target is replaced,
// its last good contents (as read or written by this object) are written the same way to the
// backup. At every moment the target holds either the old or the new document, never a mix, and
// the backup holds an older good one. A missing folder is created.
//
// Reading tries the target, then the backup, then gives nothing (the caller's defaults). A missing
// file is normal (one info line when neither exists). A file that is empty, truncated, not JSON,
// nested absurdly deep, too large or of the wrong shape (the caller's validator says) is logged
// with one line saying why and what was used instead, and set aside.
//
// Nothing here throws; failures are logged and reported. A write that fails is logged once per
// streak of failures (and once more, as info, when writing works again).
//
// Emscripten: fsync is a no-op on MEMFS; persisting IDBFS (FS.syncfs) is the web backend's job.
class DurableFile {
  public:
    // Says why a parsed document cannot be used, or returns an empty string when it can.
    using Validator = std::function<std::string(const nlohmann::json&)>;

    enum class Source { none, main, backup };

    struct WriteResult {
        bool ok = false;
        std::string error;  // why the target could not be replaced; empty when ok
        explicit operator bool() const { return ok; }
    };

    // `label` starts every log line ("save store", "preferences").
    DurableFile(std::filesystem::path path, Log& log, std::string label);
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // Reads the target, else the backup; logs and sets aside bad files (see above).
    std::optional<nlohmann::json> load(const Validator& validate);
    Source loaded_from() const { return loaded_from_; }

    // Replaces the target with `bytes`, durably, after refreshing the backup.
    WriteResult write(std::string_view bytes);
    // True from a failed write until the next successful one.
    bool failing() const { return failing_; }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backup_path() const;
    std::filesystem::path temp_path() const;
    std::filesystem::path backup_temp_path() const;

    // Largest file accepted when reading, and deepest nesting of arrays and objects.
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 32;

    // --- Fault injection, for tests only. -------------------------------------------------------
    // The stages of replacing one file (the target, or the backup when `on_backup`):
    //   temp_partly_written: half of the bytes are in the temporary file (not yet synced)
    //   temp_written:        all bytes written and fsynced, temporary file closed, not renamed
    //   renamed:             the temporary file has been renamed over the target, folder not
    //                        synced (the target only: the backup's rename is synced with it)
    // At the stage, `crash` ends the process at once with _exit(kCrashExitCode) (use it in a
    // forked child, e.g. a death test); `fail` makes that step fail with `error` (at
    // temp_partly_written the write, at temp_written the rename, at renamed the folder fsync).
    enum class Stage { temp_partly_written, temp_written, renamed };
    enum class Action { crash, fail };
    struct Fault {
        Stage stage = Stage::temp_written;
        Action action = Action::crash;
        bool on_backup = false;
        int error = ENOSPC;
    };
    static constexpr int kCrashExitCode = 86;
    // Applies to every DurableFile in the process until cleared with std::nullopt.
    static void inject_fault_for_testing(std::optional<Fault> fault);

  private:
    struct Replaced {
        std::string error;
        bool renamed = false;
    };
    Replaced replace(const std::filesystem::path& target, const std::filesystem::path& temp,
                     std::string_view bytes, bool backup);

    std::filesystem::path path_;
    Log& log_;
    std::string label_;
    Source loaded_from_ = Source::none;
    std::optional<std::string> known_good_;    // what the target holds, when known to be good
    std::optional<std::string> backup_holds_;  // what the backup holds, when written by us
    bool failing_ = false;
    int failures_ = 0;
    bool backup_failing_ = false;
};

// The document shape both stores use, with the type kept beside each value:
//   {"format": "<store's format name>", "version": 1,
//    "values": {"<key>": {"<type>": <value>}, ...}}
// An entry is an object with exactly one member, named after its type.
namespace stored {

inline constexpr int kVersion = 1;

// Why `document` is not a store document of `format`; empty when it is.
std::string check_document(const nlohmann::json& document, std::string_view format);
// The whole file for `values` (an object of entries). Invalid UTF-8 is replaced, never thrown.
std::string dump_document(std::string_view format, const nlohmann::json& values);
// The value of the entry `key` when that entry is {"<type>": value}; null otherwise.
const nlohmann::json* find_typed(const nlohmann::json& values, std::string_view key,
                                 std::string_view type);
// A JSON integer that fits in 32 signed bits.
std::optional<std::int32_t> as_int32(const nlohmann::json& value);
// `text` with invalid UTF-8 sequences replaced by U+FFFD, as they would be written.
std::string clean_utf8(std::string_view text);
// The entries of the store document in `file` (its backup, or nothing) as a JSON object.
nlohmann::json load_values(DurableFile& file, std::string_view format);
// The 32-bit integer under `key`, or `fallback` when it is absent, of another type or too big.
std::int32_t int_or(const nlohmann::json& values, std::string_view key, std::int32_t fallback);
// Replaces the entry under `key` with {"<type>": value}.
void set_typed(nlohmann::json& values, std::string_view key, std::string_view type,
               nlohmann::json value);

}  // namespace stored

}  // namespace engine
