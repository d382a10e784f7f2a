/*
 * Starts the desktop's opener as a child process without waiting for it, and collects finished
 * children at the next opening or on destruction.
 */
#include "platform/sdl/xdg_open.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace platform::sdl {

bool XdgOpener::open(const std::string& address, std::string& error) {
    reap();
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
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
                                       int status = 0;
                                       // Zero means still running; a collected child or an error
                                       // drops the entry.
                                       return waitpid(child, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}

}  // namespace platform::sdl
