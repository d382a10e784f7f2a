#pragma once

#include <filesystem>
#include <string>

#include "engine/disk.h"
#include "engine/log.h"

namespace app {

// Versions before this one kept their files in the data folder's own "poppo" subfolder (the name
// twice). This moves them up into the data folder, once, with the lock of both folders held.
//
// The old files stay until every copy is written, flushed and named in the new folder; only then
// are they removed. A marker file in the new folder says a move is under way: a start that finds
// it takes the move up again from the old files, which are still whole, so a crash at any moment
// loses nothing. The move never starts when the new folder holds saves of its own already (the
// old folder is then left as it is, and said so once a start).
struct FolderMove {
    enum class Outcome {
        nothing,     // no old files to move
        moved,       // every old file is in the new folder
        kept_apart,  // both folders hold saves; the new folder's are used
        failed,      // a copy could not be made: play from the old folder this time
        unfinished,  // the old files are gone but the move cannot be marked done: do not play
    };
    Outcome outcome = Outcome::nothing;
    int files = 0;       // moved
    std::string reason;  // why it failed
};

inline constexpr const char* kOldDataSubfolder = "poppo";
inline constexpr const char* kMoveMarker = ".moving-up-from-poppo";

FolderMove move_old_data_folder(engine::Disk& disk, const std::filesystem::path& folder,
                                engine::Log& log);

}  // namespace app
