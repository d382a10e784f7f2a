/*
 * Forwards disk calls to a wrapped disk, counting those that change something and stopping at the
 * step where a fault is set. Creating a file records its path by handle, because a write gets only
 * the handle, and a rename records its source for the folder flush that follows. One shared check
 * then matches those paths against the fault.
 */
#include "faulty_disk.h"

#include <unistd.h>

#include <utility>

namespace store_testing {
namespace {

bool ends_with(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int FaultyDisk::reach(Stage stage, const std::filesystem::path& temp) const {
    const std::string name = temp.filename().string();
    if (!fault_ || fault_->stage != stage || !ends_with(name, ".tmp")) {
        return 0;
    }
    // A backup's name also ends in ".tmp", so the longer suffix has to tell the two apart.
    if (ends_with(name, ".bak.tmp") != fault_->on_backup) {
        return 0;
    }
    // For a backup the target includes ".bak": "save.json.bak" matches "save.json.bak.tmp".
    if (!fault_->target.empty() && name != fault_->target + ".tmp") {
        return 0;
    }
    if (fault_->action == Action::crash) {
        ::_exit(kCrashExitCode);
    }
    return fault_->error;
}

engine::FileRead FaultyDisk::read(const std::filesystem::path& path, std::size_t limit) {
    return inner_.read(path, limit);
}

engine::Disk::Entry FaultyDisk::entry(const std::filesystem::path& path) {
    return inner_.entry(path);
}

void FaultyDisk::count_change() {
    // Counted before forwarding: with 3 set, the third change never reaches the inner disk. When
    // unset, the comparison is false.
    if (++changes_ == crash_before_) {
        ::_exit(kCrashExitCode);
    }
}

int FaultyDisk::create(const std::filesystem::path& path, Handle& file) {
    count_change();
    const int error = inner_.create(path, file);
    if (error == 0) {
        created_[file] = path;
    }
    return error;
}

int FaultyDisk::write(Handle file, std::string_view bytes) {
    count_change();
    const auto created = created_.find(file);
    if (created == created_.end() || !fault_ || fault_->stage != Stage::temp_partly_written) {
        return inner_.write(file, bytes);
    }
    // Rounds down: 5 bytes go out as 2, then 3. A file the fault doesn't match still gets both
    // parts.
    const std::string_view half = bytes.substr(0, bytes.size() / 2);
    if (const int error = inner_.write(file, half); error != 0) {
        return error;
    }
    if (const int error = reach(Stage::temp_partly_written, created->second); error != 0) {
        return error;
    }
    return inner_.write(file, bytes.substr(half.size()));
}

int FaultyDisk::flush(Handle file) {
    count_change();
    return inner_.flush(file);
}

int FaultyDisk::close(Handle file) {
    // Forgotten first, since a closed handle's value may be reused.
    created_.erase(file);
    return inner_.close(file);
}

int FaultyDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    count_change();
    if (const int error = reach(Stage::temp_written, from); error != 0) {
        return error;
    }
    const int error = inner_.rename(from, to);
    if (error == 0) {
        last_renamed_ = from;
    }
    return error;
}

int FaultyDisk::remove(const std::filesystem::path& path) {
    count_change();
    return inner_.remove(path);
}

int FaultyDisk::list(const std::filesystem::path& folder, std::vector<std::string>& names) {
    return inner_.list(folder, names);
}

int FaultyDisk::flush_folder(const std::filesystem::path& folder) {
    count_change();
    if (!last_renamed_.empty()) {
        // Cleared even when the fault fires, so a repeated flush goes through to the inner disk.
        const std::filesystem::path renamed = std::exchange(last_renamed_, {});
        if (const int error = reach(Stage::renamed, renamed); error != 0) {
            return error;
        }
    }
    return inner_.flush_folder(folder);
}

int FaultyDisk::make_folders(const std::filesystem::path& folder) {
    count_change();
    return inner_.make_folders(folder);
}

}  // namespace store_testing
