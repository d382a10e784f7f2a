#include "app/data_folder_move.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// Large enough for any log, so that a file is never left behind for its size.
constexpr std::size_t kLargestFile = 256 * 1024 * 1024;
constexpr std::array<std::string_view, 4> kStoreFiles = {
    "save.json", "save.json.bak", "preferences.json", "preferences.json.bak"};

std::string describe(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool holds_saves(engine::Disk& disk, const fs::path& folder) {
    return std::any_of(kStoreFiles.begin(), kStoreFiles.end(), [&](std::string_view name) {
        return disk.entry(folder / std::string(name)) == engine::Disk::Entry::file;
    });
}

// The old folder's files, those worth keeping and those not: its lock and writes left half done.
struct OldFiles {
    std::vector<std::string> kept;
    std::vector<std::string> dropped;
};

OldFiles old_files(engine::Disk& disk, const fs::path& from) {
    std::vector<std::string> names;
    disk.list(from, names);
    std::sort(names.begin(), names.end());
    OldFiles files;
    for (std::string& name : names) {
        if (disk.entry(from / name) != engine::Disk::Entry::file) {
            continue;  // a link or a folder of someone's own stays where it is
        }
        const bool dropped =
            name == "poppo.lock" || name.ends_with(".tmp") || name.starts_with(".write-test-");
        (dropped ? files.dropped : files.kept).push_back(std::move(name));
    }
    return files;
}

// Writes `bytes` as `target` the way a store replaces its file: a temporary file flushed, then
// renamed over. The caller flushes the folder.
int write_copy(engine::Disk& disk, const fs::path& target, std::string_view bytes) {
    fs::path temp = target;
    temp += ".tmp";
    engine::Disk::Handle file = 0;
    int error = disk.create(temp, file);
    if (error == EEXIST) {
        disk.remove(temp);
        error = disk.create(temp, file);
    }
    if (error != 0) {
        return error;
    }
    error = disk.write(file, bytes);
    if (error == 0) {
        error = disk.flush(file);
    }
    if (const int closed = disk.close(file); error == 0) {
        error = closed;
    }
    if (error == 0) {
        error = disk.rename(temp, target);
    }
    if (error != 0) {
        disk.remove(temp);
    }
    return error;
}

}  // namespace

FolderMove move_old_data_folder(engine::Disk& disk, const fs::path& folder, engine::Log& log) {
    FolderMove move;
    const fs::path from = folder / kOldDataSubfolder;
    const fs::path marker = folder / kMoveMarker;
    const OldFiles old = old_files(disk, from);
    const std::vector<std::string>& names = old.kept;
    const bool resuming = disk.entry(marker) == engine::Disk::Entry::file;
    if (!resuming) {
        if (!holds_saves(disk, from)) {
            if (names.empty()) {
                // Emptied by an earlier move stopped just before its last steps.
                for (const std::string& name : old.dropped) {
                    disk.remove(from / name);
                }
                disk.remove(from);
            }
            return move;
        }
        if (holds_saves(disk, folder)) {
            move.outcome = FolderMove::Outcome::kept_apart;
            log.warning("data folder: " + from.string() + " holds saves of an older version, but " +
                        folder.string() + " has its own; the older ones are left as they are");
            return move;
        }
        int error = write_copy(disk, marker, "");
        if (error == 0) {
            error = disk.flush_folder(folder);
        }
        if (error != 0) {
            move.outcome = FolderMove::Outcome::failed;
            move.reason = "cannot begin: " + describe(error);
            return move;
        }
    }
    // While the marker stands no game plays here (a move that fails plays from the old folder),
    // so the old files are the ones to keep and a copy replaces only an earlier try of this move.
    for (const std::string& name : names) {
        engine::FileRead read = disk.read(from / name, kLargestFile);
        int error = read.ok() ? write_copy(disk, folder / name, read.bytes) : read.error;
        if (!read.ok() && error == 0) {
            error = EIO;
        }
        if (error != 0) {
            move.outcome = FolderMove::Outcome::failed;
            move.reason = "cannot copy " + name + ": " + describe(error);
            return move;
        }
    }
    if (const int error = disk.flush_folder(folder); error != 0) {
        move.outcome = FolderMove::Outcome::failed;
        move.reason = "cannot flush " + folder.string() + ": " + describe(error);
        return move;
    }
    // Every copy is durable: the old files may go. One that will not is left where it is.
    for (const std::string& name : names) {
        disk.remove(from / name);
    }
    for (const std::string& name : old.dropped) {
        disk.remove(from / name);
    }
    disk.flush_folder(from);
    if (const int error = disk.remove(marker); error != 0 && error != ENOENT) {
        // Playing here now, the next start would take the move up again over what this one saves.
        move.outcome = FolderMove::Outcome::unfinished;
        move.reason = "cannot remove " + marker.string() + ": " + describe(error);
        return move;
    }
    disk.flush_folder(folder);
    disk.remove(from);  // only when it is empty now
    move.outcome = FolderMove::Outcome::moved;
    move.files = static_cast<int>(names.size());
    log.info("data folder: moved " + std::to_string(move.files) + " file" +
             (move.files == 1 ? "" : "s") + " from " + from.string() + " to " + folder.string());
    return move;
}

}  // namespace app
