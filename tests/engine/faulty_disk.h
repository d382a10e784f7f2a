#pragma once

#include <cerrno>
#include <map>
#include <optional>
#include <string>

#include "engine/disk.h"
#include "engine/posix_disk.h"

namespace store_testing {

// The real disk with one step of replacing a file made to fail, or made to end the process on the
// spot as a crash would (in a forked child only: a death test). The steps, for the target file or
// for its backup:
//   temp_partly_written  half of the bytes reached the temporary file, nothing flushed
//   temp_written         the temporary file is whole, flushed and closed, not yet renamed
//   renamed              the temporary file replaced the target, its folder not yet flushed
//                        (the target only: the backup's rename is flushed with the target's)
// A failure at a step makes that call fail with `error`: the write (leaving the half in place),
// the rename, or the folder flush. It can also end the process before any one change.
class FaultyDisk final : public engine::Disk {
  public:
    enum class Stage { temp_partly_written, temp_written, renamed };
    enum class Action { crash, fail };
    struct Fault {
        Stage stage = Stage::temp_written;
        Action action = Action::crash;
        bool on_backup = false;
        int error = ENOSPC;
        std::string target{};  // only the temporary file of this name's replacement, when set
    };
    static constexpr int kCrashExitCode = 86;

    explicit FaultyDisk(engine::Disk& inner = engine::PosixDisk::shared()) : inner_(inner) {}

    void set(std::optional<Fault> fault) { fault_ = fault; }
    // Ends the process as a crash would just before the `nth` call (from 1) that changes the disk
    // (create, write, flush, rename, remove, flush_folder, make_folders).
    void crash_before_change(int nth) { crash_before_ = nth; }
    // How many such calls were made.
    int changes() const { return changes_; }

    engine::FileRead read(const std::filesystem::path& path, std::size_t limit) override;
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

  private:
    // The error to return at `stage` for a temporary file named `temp`, or 0; ends the process
    // when the fault is a crash.
    int reach(Stage stage, const std::filesystem::path& temp) const;
    void count_change();

    engine::Disk& inner_;
    std::optional<Fault> fault_;
    std::map<Handle, std::filesystem::path> created_;
    std::filesystem::path last_renamed_;  // the temporary file of the last rename
    std::optional<int> crash_before_;
    int changes_ = 0;
};

}  // namespace store_testing
