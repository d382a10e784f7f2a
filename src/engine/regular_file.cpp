/*
 * Reads one whole file into memory, up to a limit, and reports failures to open or read as an
 * outcome with, where useful, the errno. The path is opened first and its type checked afterwards
 * on the open descriptor; only then are bytes read.
 */
#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace engine {

std::string FileRead::describe() const {
    switch (outcome) {
        case Outcome::read:
            return "was read";
        case Outcome::missing:
            return "does not exist";
        case Outcome::link:
            return "is a symbolic link";
        case Outcome::not_regular:
            return "is not a regular file";
        case Outcome::too_large:
            return "is too large";
        case Outcome::denied:
            return "cannot be read (permission denied)";
        case Outcome::failed:
            break;
    }
    return "cannot be read (" + std::error_code(error, std::generic_category()).message() + ")";
}

FileRead read_regular_file(const std::filesystem::path& path, std::size_t limit, Links links) {
    FileRead result;
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (links == Links::refuse) {
        flags |= O_NOFOLLOW;
    }
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        result.error = errno;
        if (result.error == ENOENT || result.error == ENOTDIR) {
            result.outcome = FileRead::Outcome::missing;
        } else if (result.error == ELOOP && links == Links::refuse) {
            // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link. When
            // links are followed, ELOOP means too many links in a row, which ends as failed.
            result.outcome = FileRead::Outcome::link;
        } else if (result.error == EACCES || result.error == EPERM) {
            result.outcome = FileRead::Outcome::denied;
        } else if (result.error == ENXIO || result.error == EISDIR) {
            result.outcome = FileRead::Outcome::not_regular;  // a socket, or a folder opened oddly
        } else {
            result.outcome = FileRead::Outcome::failed;
        }
        return result;
    }
    struct stat info {};
    // Asking the descriptor and not the path means that the file checked is the very file read,
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.outcome = FileRead::Outcome::not_regular;
        return result;
    }
    char buffer[64 * 1024];
    result.outcome = FileRead::Outcome::read;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A signal arrived before any byte was read; nothing is lost, so read again.
            if (errno == EINTR) {
                continue;
            }
            result.error = errno;
            result.outcome =
                result.error == EACCES ? FileRead::Outcome::denied : FileRead::Outcome::failed;
            break;
        }
        if (got == 0) {
            break;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
        // Checked after appending, so a file of exactly `limit` bytes passes, and one that grows
        // while being read is still stopped within one buffer of the limit.
        if (result.bytes.size() > limit) {
            result.outcome = FileRead::Outcome::too_large;
            break;
        }
    }
    ::close(fd);
    // An error or the limit can strike after some bytes were gathered; part of a file is never
    // handed out.
    if (!result.ok()) {
        result.bytes.clear();
    }
    return result;
}

}  // namespace engine
