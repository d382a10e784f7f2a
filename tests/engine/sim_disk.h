#pragma once

#include <cerrno>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/disk.h"

namespace store_testing {

// A disk in memory, for one data folder, that knows what a power cut would leave behind: each
// file's bytes as of its last flush, and its names as of the last folder flush, with any of the
// names changed since then either kept or lost. Tests may also make the N-th call of one kind
// fail, and watch every call.
class SimDisk final : public engine::Disk {
  public:
    enum class Call { read, create, write, flush, close, rename, remove, flush_folder };
    // What the folder holds: file name -> bytes.
    using Image = std::map<std::string, std::string>;

    SimDisk() = default;
    explicit SimDisk(const Image& image);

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

    // Every folder a power cut at this moment could leave: the names changed since the last
    // folder flush kept in any combination (in order, when there are many), and the unflushed
    // bytes of each file either lost or kept.
    std::vector<Image> power_cut_images() const;
    // What the folder holds now, as a running program sees it.
    Image image() const;

    // The `nth` call (from 1) of `call` from now on fails with `error`.
    void fail(Call call, int nth, int error);
    int calls(Call call) const;
    // Runs after every call that changed something.
    std::function<void()> after_each_change;
    // Makes a read of this name fail as a permission error would.
    void deny(const std::string& name) { denied_.push_back(name); }

  private:
    struct File {
        std::string synced;   // as of its last flush
        std::string current;  // what a running program reads
    };
    struct NameChange {
        enum class Kind { create, rename, remove } kind;
        std::string from;
        std::string to;
    };

    bool failing_now(Call call, int& error);
    void changed();
    static void apply(std::map<std::string, int>& names, const NameChange& change,
                      const std::map<std::string, int>& live_before);

    std::map<int, File> files_;                             // by file id
    std::map<std::string, int> names_;                      // live names
    std::map<std::string, int> durable_names_;              // as of the last folder flush
    std::vector<NameChange> pending_;                       // since the last folder flush
    std::vector<std::map<std::string, int>> names_before_;  // live names before each pending one
    std::map<Handle, int> open_;
    int next_file_ = 1;
    Handle next_handle_ = 100;
    std::map<Call, int> counts_;
    struct Failure {
        Call call;
        int at;
        int error;
    };
    std::optional<Failure> failure_;
    std::vector<std::string> denied_;
};

}  // namespace store_testing
