#pragma once

#include <filesystem>
#include <string>

namespace desktop {

// One game per data folder: while a game holds this, a second copy on the same folder would
// overwrite its hearts with its own, so it is turned away instead. The system drops the lock when
// the holder ends in any way (a killed game never blocks the next start).
//
// The lock file is opened without following a link. One the game may only read (left by a run as
// root) still locks: flock needs no write permission. Anything else in its place, a folder or a
// link, refuses the folder: a game never plays there unlocked without saying so.
class DataFolderLock {
  public:
    enum class Outcome {
        held,      // this game plays on the folder
        taken,     // another game is playing on it
        refused,   // no lock can be held there; problem() says why
        unusable,  // the folder cannot be written, so no lock is needed: nothing will be saved
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    Outcome outcome() const { return outcome_; }
    // For refused: what is wrong, to follow the folder's name ("poppo.lock is a folder").
    const std::string& problem() const { return problem_; }
    static std::filesystem::path file_in(const std::filesystem::path& folder) {
        return folder / "poppo.lock";
    }

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::refused;
    std::string problem_;
};

}  // namespace desktop
