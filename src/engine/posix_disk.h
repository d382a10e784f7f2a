#pragma once

#include "engine/disk.h"

namespace engine {

// The desktop's disk: POSIX calls on the real file system. It holds no state of its own, so one
// shared instance serves every store.
class PosixDisk final : public Disk {
  public:
    static PosixDisk& shared();

    FileRead read(const std::filesystem::path& path, std::size_t limit) override;
    Entry entry(const std::filesystem::path& path) override;
    int create(const std::filesystem::path& path, Handle& file) override;
    int write(Handle file, std::string_view bytes) override;
    int flush(Handle file) override;
    int close(Handle file) override;
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int remove(const std::filesystem::path& path) override;
    int list(const std::filesystem::path& folder, std::vector<std::string>& names) override;
    int flush_folder(const std::filesystem::path& folder) override;
    int make_folders(const std::filesystem::path& folder) override;
};

}  // namespace engine
