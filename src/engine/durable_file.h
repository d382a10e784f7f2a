#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/disk.h"
#include "engine/log.h"
#include "engine/posix_disk.h"

namespace engine {

// One JSON document kept durably on disk, with a backup of the previous good copy. The save store
// and the preferences store each own one; this is the only place that decides when bytes and names
// are flushed and renamed (through a Disk, see disk.h).
//
// Files, for the target "save.json":
//   save.json          the current document
//   save.json.bak      the previous good copy of save.json, refreshed before each replacement
//   save.json.tmp      a write in progress (save.json.bak.tmp for the backup); left over only
//                      after a crash, harmless, overwritten by the next write
//   save.json.bad-<n>  a file that could not be used, set aside for inspection and never deleted
//                      (n = 1, 2, ...; a bad backup becomes save.json.bak.bad-<n>)
//
// Writing replaces a file whole: the bytes go to the temporary file in the same folder, created
// exclusively and never through a link, which is flushed and renamed over the target; then the
// folder is flushed. Before the target is replaced,
// its last good contents (as read or written by this object) are written the same way to the
// backup. At every moment the target holds either the old or the new document, never a mix, and
// the backup holds an older good one. A missing folder is created.
//
// Reading tries the target, then the backup, then gives nothing (the caller's defaults). A missing
// file is normal (one info line when neither exists). A file that is empty, truncated, not JSON,
// nested absurdly deep, too large, of the wrong shape (the caller's validator says), a link or not
// a regular file is logged with one line saying why and what was used instead, and set aside.
// A target that exists but may not be read (permission, or an I/O error twice) is not damaged: it
// is left in place, said once, and never written over while this object lives (writes report
// failure, quietly).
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
    DurableFile(std::filesystem::path path, Log& log, std::string label,
                Disk& disk = PosixDisk::shared());
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // Reads the target, else the backup; logs and sets aside bad files (see above).
    std::optional<nlohmann::json> load(const Validator& validate);
    Source loaded_from() const { return loaded_from_; }
    // The backup alone, when it is good; nothing is set aside or logged.
    std::optional<nlohmann::json> load_backup(const Validator& validate);
    // Logs that the value under `key` came from the backup because the target's was unusable.
    void note_taken_from_backup(std::string_view key);
    // True when the target could not be read for lack of permission: it is never written.
    bool left_alone() const { return left_alone_; }

    // Replaces the target with `bytes`, durably, after refreshing the backup.
    WriteResult write(std::string_view bytes);
    // True from a failed write until the next successful one.
    bool failing() const { return failing_; }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backup_path() const;
    std::filesystem::path temp_path() const;
    std::filesystem::path backup_temp_path() const;

    // Largest file accepted when reading (and so the largest ever written), and deepest nesting
    // of arrays and objects.
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 32;

  private:
    struct Replaced {
        std::string error;
        bool renamed = false;
    };
    WriteResult failed(WriteResult result);
    Replaced replace(const std::filesystem::path& target, const std::filesystem::path& temp,
                     std::string_view bytes, bool backup);

    std::filesystem::path path_;
    Log& log_;
    Disk& disk_;
    std::string label_;
    Source loaded_from_ = Source::none;
    std::optional<std::string> known_good_;    // what the target holds, when known to be good
    std::optional<std::string> backup_holds_;  // what the backup holds, when written by us
    bool failing_ = false;
    int failures_ = 0;
    bool backup_failing_ = false;
    bool left_alone_ = false;
};

}  // namespace engine
