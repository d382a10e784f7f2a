/*
 * Starts xdg-open as a child process and remembers its pid until the child can be collected. Each
 * open first sweeps out the helpers that have ended, without waiting for those still running.
 */
#include "platform/sdl/xdg_open.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace platform::sdl {

bool XdgOpener::open(const std::string& address, std::string& error) {
    reap();
    // Local copies, because argv takes writable char pointers.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The game ignores SIGPIPE; the browser it starts must not inherit that.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so strerror gets that value and not errno.
    const int failed = posix_spawnp(&child, "xdg-open", nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        error = std::strerror(failed);
        return false;
    }
    children_.push_back(child);
    return true;
}

void XdgOpener::reap() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t child) {
                                       // With WNOHANG, waitpid gives 0 while the child runs, which
                                       // keeps its pid in the list; its pid or -1 drops the entry.
                                       int status = 0;
                                       return waitpid(child, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}

}  // namespace platform::sdl
