#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/regular_file.h"

namespace engine {

// The file operations a DurableFile is made of, one call per step, so that what reaches the disk
// and in which order is decided in one place and can be watched or broken by tests.
//
// Every call returns 0 or an errno value and never throws. The meaning each backend must keep:
//   read         the whole regular file at a path (never through a link, never blocking)
//   entry        what is at a path, without following a link
//   create       a new file that did not exist (EEXIST when anything, a link included, is there);
//                the handle is the backend's own
//   write        appends to a created file; the bytes may stay volatile until flush
//   flush        the file's bytes are durable
//   close        the handle is released (a closed file keeps its bytes)
//   rename       atomically makes `to` name what `from` named, replacing whatever `to` was
//   remove       removes a name: a file, a link itself (never its target) or an empty folder
//   list         the names in a folder, in no order (ENOENT when it is missing)
//   flush_folder the names created, renamed and removed in the folder so far are durable
//   make_folders creates a folder and its parents when missing
// A power cut keeps what was flushed; unflushed bytes and unflushed names may be lost in any
// order. A backend without real durability (browser memory saved elsewhere) treats flush and
// flush_folder as the points where its copy must be complete.
class Disk {
  public:
    enum class Entry { missing, file, other };
    using Handle = int;

    virtual ~Disk() = default;

    virtual FileRead read(const std::filesystem::path& path, std::size_t limit) = 0;
    virtual Entry entry(const std::filesystem::path& path) = 0;
    virtual int create(const std::filesystem::path& path, Handle& file) = 0;
    virtual int write(Handle file, std::string_view bytes) = 0;
    virtual int flush(Handle file) = 0;
    virtual int close(Handle file) = 0;
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int remove(const std::filesystem::path& path) = 0;
    virtual int list(const std::filesystem::path& folder, std::vector<std::string>& names) = 0;
    virtual int flush_folder(const std::filesystem::path& folder) = 0;
    virtual int make_folders(const std::filesystem::path& folder) = 0;
};

}  // namespace engine
