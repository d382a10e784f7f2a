/*
 * Loads and saves one JSON document through a Disk, falling back to an older copy when the current
 * one cannot be used. Loading passes the target, and the backup if needed, through read_document,
 * whose Attempt carries the verdict, the raw bytes and the parsed value on to set_aside and the
 * log lines. Saving runs the same replace steps for the backup and then for the target.
 * known_good_ and backup_holds_ tie the two halves together: a load records the bytes it found
 * good, and the next write copies them to the backup first. Without a load before the first write,
 * the contents already on disk are replaced without that copy.
 */
#include "engine/durable_file.h"

#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string describe(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string name_of(const fs::path& path) {
    return path.filename().string();
}

// A bare "save.json" has an empty parent path; "." gives make_folders and flush_folder a real
// folder to work on.
fs::path folder_of(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Appends to the whole name and keeps the extension, so "save.json" with ".bak" gives
// "save.json.bak" in the same folder.
fs::path with_suffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Log lines stay printable and short, whatever a broken file contained.
std::string printable(std::string_view text) {
    constexpr std::size_t kLimit = 240;
    std::string out;
    for (const char c : text.substr(0, kLimit)) {
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(byte >= 0x20 && byte < 0x7f ? c : '?');
    }
    if (text.size() > kLimit) {
        out += "...";
    }
    return out;
}

// The deepest nesting of arrays and objects, scanning no further than `limit` + 1.
int nesting_depth(std::string_view text, int limit) {
    // Works on the raw text, so excessive nesting is refused before a tree is built. [{"a":"]"}]
    // gives 2, because the bracket inside the string is not counted. Stray closers can take depth
    // below zero, which does no harm: the parser refuses such text afterwards.
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) {
                    break;
                }
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The verdict decides what load does with the file: a bad one is renamed out of the way, a denied
// one stays where it is, and a denied target also blocks writing.
enum class Outcome { missing, good, bad, denied };

// Once the read itself succeeds, bytes is filled even if a later check fails; document is set only
// together with good.
struct Attempt {
    Outcome outcome = Outcome::missing;
    std::string reason;  // why it is bad
    // The text exactly as read, so that the backup later becomes a byte-for-byte copy and not a
    // re-serialised one.
    std::string bytes;
    std::optional<nlohmann::json> document;
    fs::path set_aside_as;        // where a bad file went
    std::string set_aside_error;  // why it could not be moved
};

Attempt read_document(Disk& disk, const fs::path& path, const DurableFile::Validator& validate) {
    Attempt attempt;
    FileRead file = disk.read(path, DurableFile::kMaxBytes);
    if (file.outcome == FileRead::Outcome::failed) {
        file = disk.read(path, DurableFile::kMaxBytes);  // one retry: the error may pass
    }
    switch (file.outcome) {
        case FileRead::Outcome::read:
            break;
        case FileRead::Outcome::missing:
            return attempt;
        case FileRead::Outcome::denied:
        case FileRead::Outcome::failed:
            // The file may be perfectly good; only this read of it went wrong.
            attempt.outcome = Outcome::denied;
            attempt.reason = file.describe();
            return attempt;
        case FileRead::Outcome::too_large:
            attempt.outcome = Outcome::bad;
            attempt.reason = "larger than " + std::to_string(DurableFile::kMaxBytes) + " bytes";
            return attempt;
        // Any other outcome of the read counts as bad, so load moves whatever is at the path
        // aside.
        default:
            attempt.outcome = Outcome::bad;
            attempt.reason = file.describe();
            return attempt;
    }
    // Bad until every check below has passed, so each early return only has to give its reason.
    attempt.outcome = Outcome::bad;
    attempt.bytes = std::move(file.bytes);
    if (attempt.bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
        attempt.reason = attempt.bytes.empty() ? "empty file" : "only blanks";
        return attempt;
    }
    if (nesting_depth(attempt.bytes, DurableFile::kMaxDepth) > DurableFile::kMaxDepth) {
        attempt.reason = "nested deeper than " + std::to_string(DurableFile::kMaxDepth) + " levels";
        return attempt;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(attempt.bytes);
    } catch (const nlohmann::json::exception& e) {
        // Parse errors, and numbers too large for a double (1e999): the file cannot be held.
        std::string_view what = e.what();
        if (const std::size_t cut = what.find("] "); cut != std::string_view::npos) {
            what.remove_prefix(cut + 2);  // drops "[json.exception.parse_error.101] "
        }
        attempt.reason = "not valid JSON: " + std::string(what);
        return attempt;
    }
    // An empty validator accepts every document; calling it would throw.
    if (std::string why = validate ? validate(document) : std::string(); !why.empty()) {
        attempt.reason = "wrong shape: " + why;
        return attempt;
    }
    attempt.outcome = Outcome::good;
    attempt.document = std::move(document);
    return attempt;
}

// Renames a bad file (or the link or special file in its place) to <path>.bad-<n> with the first
// unused n.
void set_aside(Disk& disk, const fs::path& path, Attempt& attempt) {
    constexpr int kMaxCopies = 9999;
    // With .bad-1 and .bad-2 present the file becomes .bad-3. The name is checked first because
    // rename would replace an earlier copy.
    for (int n = 1; n <= kMaxCopies; ++n) {
        const fs::path candidate = with_suffix(path, ".bad-" + std::to_string(n));
        if (disk.entry(candidate) != Disk::Entry::missing) {
            continue;
        }
        if (const int error = disk.rename(path, candidate); error != 0) {
            attempt.set_aside_error = describe(error);
            return;
        }
        attempt.set_aside_as = candidate;
        // The result is ignored: the rename has already happened, and if a power cut undoes it,
        // the next load finds the bad file and sets it aside again.
        disk.flush_folder(folder_of(path));
        return;
    }
    attempt.set_aside_error = "too many files set aside already";
}

// Expects set_aside to have run on this attempt, since that fills one of the two fields used here.
std::string aside_text(const Attempt& attempt) {
    if (!attempt.set_aside_as.empty()) {
        return "set aside as " + name_of(attempt.set_aside_as);
    }
    return "could not be set aside (" + attempt.set_aside_error + ")";
}

}  // namespace

// Reads nothing yet. The log and the disk are held by reference and must outlive this object.
DurableFile::DurableFile(fs::path path, Log& log, std::string label, Disk& disk)
    : path_(std::move(path)), log_(log), disk_(disk), label_(std::move(label)) {}

fs::path DurableFile::backup_path() const {
    return with_suffix(path_, ".bak");
}
fs::path DurableFile::temp_path() const {
    return with_suffix(path_, ".tmp");
}
fs::path DurableFile::backup_temp_path() const {
    return with_suffix(path_, ".bak.tmp");
}

std::optional<nlohmann::json> DurableFile::load(const Validator& validate) {
    // A repeated load starts afresh: what an earlier one recorded, the ban on writing included, no
    // longer counts.
    loaded_from_ = Source::none;
    known_good_.reset();
    backup_holds_.reset();
    left_alone_ = false;
    try {
        Attempt main = read_document(disk_, path_, validate);
        if (main.outcome == Outcome::good) {
            loaded_from_ = Source::main;
            // backup_holds_ stays empty here, so the first write sees a difference and refreshes
            // the backup.
            known_good_ = std::move(main.bytes);
            return std::move(main.document);
        }
        if (main.outcome == Outcome::bad) {
            set_aside(disk_, path_, main);
        }
        const fs::path backup = backup_path();
        Attempt spare = read_document(disk_, backup, validate);
        if (spare.outcome == Outcome::bad) {
            set_aside(disk_, backup, spare);
        }
        const bool use_spare = spare.outcome == Outcome::good;
        const std::string instead =
            use_spare ? "using the backup " + name_of(backup) : "starting with defaults";
        const std::string name = path_.string();

        if (main.outcome == Outcome::denied) {
            // Not damaged, only not ours to read: keep it as it is and write nothing over it.
            left_alone_ = true;
            log_.warning(label_ + ": " + name + " " + main.reason + "; it is left as it is and " +
                         (use_spare ? "the backup " + name_of(backup) + " is used"
                                    : "play starts with defaults") +
                         ", without saving");
        } else if (main.outcome == Outcome::missing && spare.outcome == Outcome::missing) {
            log_.info(label_ + ": no file at " + name + " yet; starting with defaults");
        } else if (main.outcome == Outcome::missing && use_spare) {
            log_.warning(label_ + ": " + name + " is missing; " + instead);
        } else if (main.outcome == Outcome::bad) {
            log_.warning(label_ + ": " + name + " is unusable (" + printable(main.reason) + "); " +
                         aside_text(main) + "; " + instead);
        }
        if (spare.outcome == Outcome::bad || spare.outcome == Outcome::denied) {
            std::string line = label_ + ": backup " + backup.string() + " is unusable (" +
                               printable(spare.reason) + ")";
            if (spare.outcome == Outcome::bad) {
                line += "; " + aside_text(spare);
            }
            // Only a missing target needs this ending; for a bad or denied one, the line above has
            // already said what is used instead.
            if (main.outcome == Outcome::missing) {
                line += "; starting with defaults";
            }
            log_.warning(line);
        }
        // known_good_ stays empty on this path, so the next write leaves the backup untouched
        // while it is the only good copy.
        if (use_spare) {
            loaded_from_ = Source::backup;
            backup_holds_ = std::move(spare.bytes);
            return std::move(spare.document);
        }
    } catch (const std::exception& e) {
        log_.error(label_ + ": reading " + path_.string() + " failed (" + printable(e.what()) +
                   "); starting with defaults");
    }
    return std::nullopt;
}

// Leaves loaded_from_ and left_alone_ as load set them, but remembers the backup's bytes, which
// can spare the next write an identical copy.
std::optional<nlohmann::json> DurableFile::load_backup(const Validator& validate) {
    try {
        Attempt spare = read_document(disk_, backup_path(), validate);
        if (spare.outcome == Outcome::good) {
            backup_holds_ = std::move(spare.bytes);
            return std::move(spare.document);
        }
    } catch (const std::exception&) {
        // A backup that cannot be read gives nothing extra; the target's values stand.
    }
    return std::nullopt;
}

void DurableFile::note_taken_from_backup(std::string_view key) {
    log_.warning(label_ + ": the value of \"" + printable(key) + "\" in " + name_of(path_) +
                 " is unusable; using the one in " + name_of(backup_path()));
}

// The flush comes before the rename; otherwise a power cut could leave the target's name on
// incomplete bytes.
DurableFile::Replaced DurableFile::replace(const fs::path& target, const fs::path& temp,
                                           std::string_view bytes, bool backup) {
    Replaced result;
    Disk::Handle file = 0;
    int error = disk_.create(temp, file);
    if (error == EEXIST) {
        // Left over by a crash, or planted: the name goes, whatever it pointed at stays untouched.
        disk_.remove(temp);
        error = disk_.create(temp, file);
    }
    if (error != 0) {
        result.error = "cannot create " + name_of(temp) + ": " + describe(error);
        return result;
    }
    if (error = disk_.write(file, bytes); error != 0) {
        result.error = "cannot write " + name_of(temp) + ": " + describe(error);
    } else if (error = disk_.flush(file); error != 0) {
        result.error = "cannot flush " + name_of(temp) + ": " + describe(error);
    }
    // Runs even after a failed write or flush, to release the handle; the first error is the one
    // kept.
    if (error = disk_.close(file); error != 0 && result.error.empty()) {
        result.error = "cannot close " + name_of(temp) + ": " + describe(error);
    }
    if (result.error.empty()) {
        if (error = disk_.rename(temp, target); error != 0) {
            result.error = "cannot rename " + name_of(temp) + " to " + name_of(target) + ": " +
                           describe(error);
        }
    }
    if (!result.error.empty()) {
        disk_.remove(temp);
        return result;
    }
    // Set before the folder flush, so a result can be renamed and still carry an error: the new
    // bytes are in place, but a power cut may undo the rename.
    result.renamed = true;
    if (backup) {
        return result;  // the target's own folder flush covers this rename too
    }
    if (error = disk_.flush_folder(folder_of(target)); error != 0) {
        result.error = "cannot flush the folder of " + name_of(target) + ": " + describe(error);
    }
    return result;
}

// Three failures in a row log one warning and leave failures_ at 3, which the next successful
// write reports and clears.
DurableFile::WriteResult DurableFile::failed(WriteResult result) {
    ++failures_;
    if (!failing_) {
        failing_ = true;
        log_.warning(label_ + ": cannot save " + path_.string() + " (" + printable(result.error) +
                     "); keeping the values in memory and trying again at the next save");
    }
    return result;
}

DurableFile::WriteResult DurableFile::write(std::string_view bytes) {
    WriteResult result;
    if (left_alone_) {
        // Returns without going through failed(), so this refusal is neither logged nor counted.
        result.error = name_of(path_) + " is left alone: it could not be read";
        return result;
    }
    // Exactly 4194304 bytes still pass; 4194305 are refused.
    if (bytes.size() > kMaxBytes) {
        // A file the next start would refuse is worse than the older one it would replace.
        result.error = "the document is " + std::to_string(bytes.size()) +
                       " bytes, more than the " + std::to_string(kMaxBytes) + " a read accepts";
        return failed(std::move(result));
    }
    std::string backup_error;
    try {
        disk_.make_folders(folder_of(path_));  // a failure shows in the write below
        // After loading A, writing B puts A in the backup, and writing C then puts B there. If
        // writing B fails once A is in the backup, the two values match and the retry skips this
        // copy.
        if (known_good_ && known_good_ != backup_holds_) {
            const Replaced saved = replace(backup_path(), backup_temp_path(), *known_good_, true);
            if (saved.renamed) {
                backup_holds_ = known_good_;
            } else {
                // A failed backup does not stop the save; the target is still replaced below.
                backup_error = saved.error;
            }
        }
        const Replaced written = replace(path_, temp_path(), bytes, false);
        // Follows renamed and not the error: after a failed folder flush the target already holds
        // the new bytes, and the next backup must be made from those.
        if (written.renamed) {
            known_good_ = std::string(bytes);
        }
        result.error = written.error;
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    result.ok = result.error.empty();
    if (!result.ok) {
        return failed(std::move(result));
    }
    if (failing_) {
        log_.info(label_ + ": saved " + path_.string() + " again after " +
                  std::to_string(failures_) + " failed attempt" + (failures_ == 1 ? "" : "s"));
        failing_ = false;
        failures_ = 0;
    }
    // Reached only when the target was saved. The warning comes once per streak, and a save
    // without a backup error ends the streak.
    if (!backup_error.empty()) {
        if (!backup_failing_) {
            backup_failing_ = true;
            log_.warning(label_ + ": saved " + path_.string() + " but could not keep the backup (" +
                         printable(backup_error) + ")");
        }
    } else {
        backup_failing_ = false;
    }
    return result;
}

}  // namespace engine
