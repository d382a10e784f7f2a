/*
 * Picks the data folder's path and finds out whether it can be used by really creating it and
 * writing a probe file. user_data_folder only builds a path from the two values it is given and
 * leaves the disk alone. prepare_data_folder does the disk work, stops at the first obstacle and
 * returns it as text in problem; an empty problem means the probe succeeded.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// The first link on the way to `path` (the path itself included) whose target does not exist.
std::optional<fs::path> dangling_link_on(const fs::path& path) {
    fs::path walked;
    for (const fs::path& part : path) {
        walked /= part;
        std::error_code error;
        // symlink_status looks at the link itself while exists follows it, so both tests together
        // single out a link with no target. For /a/b/c the walk tries /, /a, /a/b and /a/b/c, and
        // so returns the outermost one.
        if (fs::is_symlink(fs::symlink_status(walked, error)) && !fs::exists(walked, error)) {
            return walked;
        }
    }
    return std::nullopt;
}

std::string describe_dangling(const fs::path& link, const fs::path& folder) {
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    std::string text = link == folder ? "is a link" : "lies under the link '" + link.string() + "'";
    return text + " to '" + target.string() + "', which does not exist";
}

// Writes a small file and removes it. Created exclusively, never through a link: a link planted
// under the probe's name is removed, not written through.
bool can_write_in(const fs::path& folder) {
    const fs::path probe = folder / (".write-test-" + std::to_string(::getpid()));
    const auto create = [&] {
        return ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    };
    int fd = create();
    if (fd < 0 && errno == EEXIST) {
        ::unlink(probe.c_str());
        fd = create();
    }
    if (fd < 0) {
        return false;
    }
    constexpr std::string_view kBytes = "ok";
    // A write error may show as a short count or only at close, so both must succeed.
    const bool written =
        ::write(fd, kBytes.data(), kBytes.size()) == static_cast<ssize_t>(kBytes.size());
    const bool closed = ::close(fd) == 0;
    ::unlink(probe.c_str());
    return written && closed;
}

}  // namespace

DataFolder prepare_data_folder(const fs::path& path) {
    DataFolder folder{path, std::nullopt};
    // This comes first because a dangling link reads as not existing, so the next check would let
    // it through.
    if (const std::optional<fs::path> link = dangling_link_on(path)) {
        folder.problem = describe_dangling(*link, path);
        return folder;
    }
    std::error_code error;
    if (fs::exists(path, error) && !fs::is_directory(path, error)) {
        folder.problem = "it is not a folder";
        return folder;
    }
    fs::create_directories(path, error);
    if (error) {
        folder.problem = "cannot create it: " + error.message();
        return folder;
    }
    if (!fs::is_directory(path, error)) {
        folder.problem = "it is not a folder";
        return folder;
    }
    if (!can_write_in(path)) {
        folder.problem = "cannot write in it";
    }
    return folder;
}

fs::path user_data_folder(const char* xdg_data_home, const char* home) {
    const auto absolute = [](const char* value) {
        // An empty path is not absolute, so an empty variable is passed over like an unset one.
        return value != nullptr && fs::path(value).is_absolute();
    };
    if (absolute(xdg_data_home)) {
        return fs::path(xdg_data_home) / "poppo";
    }
    if (absolute(home)) {
        return fs::path(home) / ".local" / "share" / "poppo";
    }
    return {};
}

bool is_file_system_root(const fs::path& path) {
    std::error_code error;
    // Resolves links and dots in the part that exists, so "/usr/.." counts as the root; if
    // resolving fails the answer is false.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return !error && resolved == resolved.root_path();
}

}  // namespace app
