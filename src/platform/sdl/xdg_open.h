#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace platform::sdl {

// Opens addresses with the desktop's xdg-open, started directly (no shell) with the address as
// its one argument. Finished helpers are reaped so none lingers as a zombie.
class XdgOpener {
  public:
    XdgOpener() = default;
    XdgOpener(const XdgOpener&) = delete;
    XdgOpener& operator=(const XdgOpener&) = delete;
    ~XdgOpener() { reap(); }

    // Only addresses that passed the address rule may come here. False when it did not start.
    bool open(const std::string& address, std::string& error);

  private:
    void reap();

    std::vector<pid_t> children_;
};

}  // namespace platform::sdl
