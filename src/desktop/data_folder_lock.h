#pragma once

#include <filesystem>

namespace desktop {

// One game per data folder: while a game holds this, a second copy on the same folder would
// overwrite its hearts with its own, so it is turned away instead. The system drops the lock when
// the holder ends in any way (a killed game never blocks the next start).
class DataFolderLock {
  public:
    enum class Outcome {
        held,      // this game plays on the folder
        taken,     // another game is playing on it
        unusable,  // no lock can be made there (a folder that cannot be written): play unlocked
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    Outcome outcome() const { return outcome_; }
    static std::filesystem::path file_in(const std::filesystem::path& folder) {
        return folder / "poppo.lock";
    }

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::unusable;
};

}  // namespace desktop
