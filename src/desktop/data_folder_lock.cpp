#include "desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace desktop {
namespace {

std::string describe(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = file_in(folder);
    // Close-on-exec: a browser started from the game must not keep the folder locked. Never
    // blocking: a FIFO planted in its place must not hang the start.
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int write_error = errno;
        fd_ = ::open(file.c_str(), O_RDONLY | kFlags);
        if (fd_ < 0 && errno == ENOENT) {
            // No lock file, and none can be made: the folder takes no writes at all.
            outcome_ = Outcome::unusable;
            problem_ = "poppo.lock cannot be made (" + describe(write_error) + ")";
            return;
        }
    }
    if (fd_ < 0) {
        problem_ = errno == ELOOP    ? "poppo.lock is a link"
                   : errno == EISDIR ? "poppo.lock is a folder"
                                     : "poppo.lock cannot be opened (" + describe(errno) + ")";
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem_ = "poppo.lock is not a plain file";
    } else if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::held;
        return;
    } else if (errno == EWOULDBLOCK) {
        outcome_ = Outcome::taken;
    } else {
        problem_ = "poppo.lock cannot be locked (" + describe(errno) + ")";
    }
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace desktop
