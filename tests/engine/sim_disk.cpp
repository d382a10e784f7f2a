/*
 * Plays a disk in memory that can fail on request and show what a power cut might leave. Names
 * point to numbered files, and each file keeps its current bytes apart from the bytes last
 * flushed. Name changes wait in a list until the folder is flushed. Contents and names therefore
 * become durable separately, and a caller needs both flushes to be sure of a new file. The
 * possible results of a cut are worked out from the durable names, the waiting changes and the two
 * versions of each file.
 */
#include "sim_disk.h"

#include <algorithm>
#include <set>

namespace store_testing {

namespace {

// Only the last part of a path counts, so equal file names in different folders are the same file
// here.
std::string name_of(const std::filesystem::path& path) {
    return path.filename().string();
}

}  // namespace

// The starting files count as already on disk, both bytes and names, so a cut before any change
// gives the same image back.
SimDisk::SimDisk(const Image& image) {
    for (const auto& [name, bytes] : image) {
        const int id = next_file_++;
        files_[id] = {bytes, bytes};
        names_[name] = id;
    }
    durable_names_ = names_;
}

bool SimDisk::failing_now(Call call, int& error) {
    // Each call is counted, the failing one too. The count only rises, so a planned failure
    // strikes once and later calls succeed again.
    const int n = ++counts_[call];
    if (failure_ && failure_->call == call && failure_->at == n) {
        error = failure_->error;
        return true;
    }
    return false;
}

// Runs after each successful change, so a test can look at the disk at every point between two
// operations. A failed call changes nothing and does not get here.
void SimDisk::changed() {
    if (after_each_change) {
        after_each_change();
    }
}

void SimDisk::fail(Call call, int nth, int error) {
    // `nth` counts from now: after three writes, asking for the second gives 5, and 1 means the
    // very next call. A new plan replaces the previous one.
    failure_ = Failure{call, counts_[call] + nth, error};
}

int SimDisk::calls(Call call) const {
    // Looking up with `find` leaves the counts untouched, and a kind of call not yet made gives 0.
    const auto found = counts_.find(call);
    return found == counts_.end() ? 0 : found->second;
}

engine::FileRead SimDisk::read(const std::filesystem::path& path, std::size_t limit) {
    engine::FileRead result;
    int error = 0;
    const std::string name = name_of(path);
    // The order of checks decides the outcome: a planned failure comes before a missing name, then
    // denial, then size. A denied name must therefore exist to be reported as denied.
    if (failing_now(Call::read, error)) {
        result.outcome = engine::FileRead::Outcome::failed;
        result.error = error;
        return result;
    }
    const auto found = names_.find(name);
    if (found == names_.end()) {
        result.outcome = engine::FileRead::Outcome::missing;
        return result;
    }
    if (std::find(denied_.begin(), denied_.end(), name) != denied_.end()) {
        result.outcome = engine::FileRead::Outcome::denied;
        result.error = EACCES;
        return result;
    }
    // Reads see bytes that are not flushed yet, as a running program would. A file exactly at the
    // limit is still read.
    const std::string& bytes = files_.at(found->second).current;
    if (bytes.size() > limit) {
        result.outcome = engine::FileRead::Outcome::too_large;
        return result;
    }
    result.outcome = engine::FileRead::Outcome::read;
    result.bytes = bytes;
    return result;
}

engine::Disk::Entry SimDisk::entry(const std::filesystem::path& path) {
    return names_.count(name_of(path)) != 0 ? Entry::file : Entry::missing;
}

int SimDisk::create(const std::filesystem::path& path, Handle& file) {
    int error = 0;
    if (failing_now(Call::create, error)) {
        return error;
    }
    const std::string name = name_of(path);
    // Creation never takes over an existing name, so a leftover file has to be removed or renamed
    // first.
    if (names_.count(name) != 0) {
        return EEXIST;
    }
    const int id = next_file_++;
    files_[id] = {};
    // The names are saved before each change, in step with the pending list: entry i here is the
    // state just before pending change i. Working out the images depends on this pairing.
    names_before_.push_back(names_);
    names_[name] = id;
    pending_.push_back({NameChange::Kind::create, {}, name});
    file = next_handle_++;
    open_[file] = id;
    changed();
    return 0;
}

int SimDisk::write(Handle file, std::string_view bytes) {
    int error = 0;
    if (failing_now(Call::write, error)) {
        return error;
    }
    files_.at(open_.at(file)).current.append(bytes);
    changed();
    return 0;
}

int SimDisk::flush(Handle file) {
    int error = 0;
    if (failing_now(Call::flush, error)) {
        return error;
    }
    File& f = files_.at(open_.at(file));
    // Only the bytes become durable here. The file's name can still be lost until the folder is
    // flushed.
    f.synced = f.current;
    changed();
    return 0;
}

int SimDisk::close(Handle file) {
    int error = 0;
    const bool fails = failing_now(Call::close, error);
    // The handle is gone even when closing fails, so it must not be closed or used again. Closing
    // does not flush.
    open_.erase(file);
    return fails ? error : 0;
}

int SimDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    int error = 0;
    if (failing_now(Call::rename, error)) {
        return error;
    }
    const auto found = names_.find(name_of(from));
    if (found == names_.end()) {
        return ENOENT;
    }
    names_before_.push_back(names_);
    const int id = found->second;
    names_.erase(found);
    // A file that had the target name loses the name but keeps its bytes, so an image in which the
    // rename was lost can still show the old content.
    names_[name_of(to)] = id;
    pending_.push_back({NameChange::Kind::rename, name_of(from), name_of(to)});
    changed();
    return 0;
}

int SimDisk::remove(const std::filesystem::path& path) {
    int error = 0;
    if (failing_now(Call::remove, error)) {
        return error;
    }
    // Only the name goes. The bytes stay, since a cut may undo the removal and bring the file
    // back.
    if (names_.erase(name_of(path)) == 0) {
        return ENOENT;
    }
    names_before_.push_back(names_);
    names_before_.back()[name_of(path)] = 0;  // only the name matters for replaying a removal
    pending_.push_back({NameChange::Kind::remove, name_of(path), {}});
    changed();
    return 0;
}

int SimDisk::flush_folder(const std::filesystem::path&) {
    int error = 0;
    if (failing_now(Call::flush_folder, error)) {
        return error;
    }
    // All names become durable at once, while unflushed bytes stay unflushed. The pending list and
    // the saved names are cleared together to keep them paired.
    durable_names_ = names_;
    pending_.clear();
    names_before_.clear();
    changed();
    return 0;
}

int SimDisk::list(const std::filesystem::path&, std::vector<std::string>& names) {
    names.clear();
    // The map gives the names in sorted order, not in order of creation.
    for (const auto& [name, id] : names_) {
        names.push_back(name);
    }
    return 0;
}

int SimDisk::make_folders(const std::filesystem::path&) {
    return 0;
}

void SimDisk::apply(std::map<std::string, int>& names, const NameChange& change,
                    const std::map<std::string, int>& live_before) {
    switch (change.kind) {
        case NameChange::Kind::create:
            break;  // the created name is in `live_after`, set by the caller
        case NameChange::Kind::rename: {
            // The file is looked up in the live names before the rename, not in the names being
            // rebuilt. So a rename can survive when the creation of its source did not, and the
            // new name still points to the right file.
            const auto found = live_before.find(change.from);
            if (found != live_before.end()) {
                names.erase(change.from);
                names[change.to] = found->second;
            }
            break;
        }
        case NameChange::Kind::remove:
            names.erase(change.from);
            break;
    }
}

// Combines two questions: which name changes survived, and whether unflushed bytes did. Changes
// are replayed in order on top of the durable names.
std::vector<SimDisk::Image> SimDisk::power_cut_images() const {
    // Which of the pending name changes survive: every combination while there are few, else
    // every prefix and every single one (the journal's order, and one reordering of each).
    std::vector<std::vector<bool>> kept;
    const std::size_t n = pending_.size();
    // Eight changes already give 256 combinations, and each further one would double that. With
    // nine, the other branch needs only 10 prefixes and 9 single changes.
    if (n <= 8) {
        for (std::size_t mask = 0; mask < (std::size_t{1} << n); ++mask) {
            std::vector<bool> choice(n);
            for (std::size_t i = 0; i < n; ++i) {
                // Bit i decides about change i: mask 5 keeps changes 0 and 2 and loses change 1.
                choice[i] = ((mask >> i) & 1) != 0;
            }
            kept.push_back(choice);
        }
    } else {
        // Running up to and including n covers both ends: no change kept at k = 0, and all of them
        // at k = n, where no single change is left to add.
        for (std::size_t k = 0; k <= n; ++k) {
            std::vector<bool> prefix(n, false);
            std::fill(prefix.begin(), prefix.begin() + static_cast<std::ptrdiff_t>(k), true);
            kept.push_back(prefix);
            if (k < n) {
                std::vector<bool> single(n, false);
                single[k] = true;
                kept.push_back(single);
            }
        }
    }
    std::vector<Image> images;
    std::set<Image> seen;
    for (const auto& choice : kept) {
        std::map<std::string, int> names = durable_names_;
        for (std::size_t i = 0; i < n; ++i) {
            if (!choice[i]) {
                continue;
            }
            const NameChange& change = pending_[i];
            if (change.kind == NameChange::Kind::create) {
                // The state right after change i is the one saved before change i + 1. The last
                // change has no successor, so the live names serve instead.
                const std::map<std::string, int>& after = i + 1 < n ? names_before_[i + 1] : names_;
                if (const auto found = after.find(change.to); found != after.end()) {
                    names[change.to] = found->second;
                }
            } else {
                apply(names, change, names_before_[i]);
            }
        }
        // Bytes survive for all files or for none. A file written but never flushed is empty in
        // the first image and complete in the second, if its name survived.
        for (const bool data_landed : {false, true}) {
            Image image;
            for (const auto& [name, id] : names) {
                const auto file = files_.find(id);
                if (file != files_.end()) {
                    image[name] = data_landed ? file->second.current : file->second.synced;
                }
            }
            // Different choices often end in the same files. Each image is returned once, in the
            // order first found.
            if (seen.insert(image).second) {
                images.push_back(image);
            }
        }
    }
    return images;
}

// Gives what a running program sees, flushed or not. Building a new disk from it acts like a
// restart without a power cut.
SimDisk::Image SimDisk::image() const {
    Image image;
    for (const auto& [name, id] : names_) {
        image[name] = files_.at(id).current;
    }
    return image;
}

}  // namespace store_testing
