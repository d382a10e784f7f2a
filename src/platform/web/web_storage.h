#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::web {

// Keeps the data folder in IndexedDB. The page mounts it and reads the database back before the
// program starts, so the stores load what was saved; after every change to a file of the folder
// the page writes the folder to the database, and a save counts as done only when that write
// has finished (the browser's form of flushing the folder).
class WebStorage {
  public:
    // `files`: the files the stores write, watched for changes.
    explicit WebStorage(std::vector<std::filesystem::path> files);

    // Looks for changed files and, when there are, asks the page to write the folder out.
    void after_frame();
    // Changes seen so far; the page counts how many of them the database holds.
    std::uint64_t changes() const { return changes_; }

  private:
    struct Seen {
        std::filesystem::path path;
        // A write replaces the file by renaming a new one over it, so the node tells writes
        // apart even within one tick of the clock.
        std::uint64_t node = 0;
        std::int64_t modified = -1;
        std::int64_t size = -1;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    static Seen look(const std::filesystem::path& path);

    std::vector<Seen> files_;
    std::uint64_t changes_ = 0;
};

}  // namespace platform::web
