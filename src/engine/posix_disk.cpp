/*
 * Carries out disk operations with POSIX calls. Those that return int give 0 for success and
 * otherwise an error number, so nothing is reported by exception from the system calls themselves.
 * create hands out a descriptor that write, flush and close then take, and the caller owns it
 * until close. flush covers a file's contents, while flush_folder covers the names in a folder,
 * such as one just changed by rename.
 */
#include "engine/posix_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string_view>
#include <system_error>

namespace engine {

PosixDisk& PosixDisk::shared() {
    static PosixDisk disk;
    return disk;
}

FileRead PosixDisk::read(const std::filesystem::path& path, std::size_t limit) {
    return read_regular_file(path, limit, Links::refuse);
}

Disk::Entry PosixDisk::entry(const std::filesystem::path& path) {
    struct stat info {};
    // lstat looks at the link itself, so a link to a regular file is reported as other. ENOTDIR
    // means a parent in the path is not a folder, so nothing can exist there.
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? Entry::missing : Entry::other;
    }
    return S_ISREG(info.st_mode) ? Entry::file : Entry::other;
}

int PosixDisk::create(const std::filesystem::path& path, Handle& file) {
    // Exclusive and without following links: a planted link cannot redirect the write.
    file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    return file < 0 ? errno : 0;
}

int PosixDisk::write(Handle file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the data: if 4 of 10 bytes are written, the loop goes on
        // with the remaining 6. A call interrupted by a signal before writing anything is
        // repeated.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int PosixDisk::flush(Handle file) {
    return ::fsync(file) == 0 ? 0 : errno;
}

int PosixDisk::close(Handle file) {
    return ::close(file) == 0 ? 0 : errno;
}

int PosixDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixDisk::remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) {
        return 0;
    }
    // unlink does not remove folders; rmdir does, but only empty ones.
    if (errno == EISDIR) {
        return ::rmdir(path.c_str()) == 0 ? 0 : errno;
    }
    return errno;
}

int PosixDisk::list(const std::filesystem::path& folder, std::vector<std::string>& names) {
    names.clear();
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), &::closedir);
    if (!listing) {
        return errno;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    return 0;
}

int PosixDisk::flush_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // The error is saved before the descriptor is closed, since close may overwrite errno.
    int error = 0;
    // File systems that cannot sync a folder count as done.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = errno;
    }
    ::close(fd);
    return error;
}

int PosixDisk::make_folders(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return 0;
    }
    std::filesystem::create_directories(folder, error);
    return error ? error.value() : 0;
}

}  // namespace engine
