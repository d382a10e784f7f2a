#include "desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace desktop {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // Close-on-exec: a browser started from the game must not keep the folder locked.
    fd_ = ::open(file_in(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::held;
        return;
    }
    outcome_ = errno == EWOULDBLOCK ? Outcome::taken : Outcome::unusable;
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace desktop
