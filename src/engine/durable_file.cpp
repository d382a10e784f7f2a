#include "engine/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<DurableFile::Fault>& injected_fault() {
    static std::optional<DurableFile::Fault> fault;
    return fault;
}

// Called at each stage of a replacement: crashes or returns an errno when a test asked for it,
// else returns 0.
int reach(DurableFile::Stage stage, bool backup) {
    const std::optional<DurableFile::Fault>& fault = injected_fault();
    if (!fault || fault->stage != stage || fault->on_backup != backup) {
        return 0;
    }
    if (fault->action == DurableFile::Action::crash) {
        ::_exit(DurableFile::kCrashExitCode);
    }
    return fault->error;
}

std::string describe(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string name_of(const fs::path& path) {
    return path.filename().string();
}

fs::path folder_of(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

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

// Returns 0 or an errno.
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Returns 0 or an errno. File systems that cannot sync a folder (EINVAL) count as done.
int fsync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = errno;
    }
    ::close(fd);
    return error;
}

bool exists_at_all(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The deepest nesting of arrays and objects, scanning no further than `limit` + 1.
int nesting_depth(std::string_view text, int limit) {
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

enum class Outcome { missing, good, bad };

struct Attempt {
    Outcome outcome = Outcome::missing;
    std::string reason;  // why it is bad
    std::string bytes;
    std::optional<nlohmann::json> document;
    fs::path set_aside_as;        // where a bad file went
    std::string set_aside_error;  // why it could not be moved
};

Attempt read_document(const fs::path& path, const DurableFile::Validator& validate) {
    Attempt attempt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return attempt;
        }
        attempt.outcome = Outcome::bad;
        attempt.reason = "cannot be opened: " + describe(error);
        return attempt;
    }
    attempt.outcome = Outcome::bad;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        attempt.reason = "not a regular file";
        return attempt;
    }
    char buffer[64 * 1024];
    int error = 0;
    bool too_large = false;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        attempt.bytes.append(buffer, static_cast<std::size_t>(got));
        if (attempt.bytes.size() > DurableFile::kMaxBytes) {
            too_large = true;
            break;
        }
    }
    ::close(fd);
    if (error != 0) {
        attempt.reason = "cannot be read: " + describe(error);
        return attempt;
    }
    if (too_large) {
        attempt.reason = "larger than " + std::to_string(DurableFile::kMaxBytes) + " bytes";
        return attempt;
    }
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
    } catch (const nlohmann::json::parse_error& e) {
        std::string_view what = e.what();
        if (const std::size_t cut = what.find("] "); cut != std::string_view::npos) {
            what.remove_prefix(cut + 2);  // drops "[json.exception.parse_error.101] "
        }
        attempt.reason = "not valid JSON: " + std::string(what);
        return attempt;
    }
    if (std::string why = validate ? validate(document) : std::string(); !why.empty()) {
        attempt.reason = "wrong shape: " + why;
        return attempt;
    }
    attempt.outcome = Outcome::good;
    attempt.document = std::move(document);
    return attempt;
}

// Renames a bad file to <path>.bad-<n> with the first unused n.
void set_aside(const fs::path& path, Attempt& attempt) {
    constexpr int kMaxCopies = 9999;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const fs::path candidate = with_suffix(path, ".bad-" + std::to_string(n));
        if (exists_at_all(candidate)) {
            continue;
        }
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            attempt.set_aside_error = describe(errno);
            return;
        }
        attempt.set_aside_as = candidate;
        fsync_folder(folder_of(path));
        return;
    }
    attempt.set_aside_error = "too many files set aside already";
}

std::string aside_text(const Attempt& attempt) {
    if (!attempt.set_aside_as.empty()) {
        return "set aside as " + name_of(attempt.set_aside_as);
    }
    return "could not be set aside (" + attempt.set_aside_error + ")";
}

}  // namespace

DurableFile::DurableFile(fs::path path, Log& log, std::string label)
    : path_(std::move(path)), log_(log), label_(std::move(label)) {}

fs::path DurableFile::backup_path() const {
    return with_suffix(path_, ".bak");
}
fs::path DurableFile::temp_path() const {
    return with_suffix(path_, ".tmp");
}
fs::path DurableFile::backup_temp_path() const {
    return with_suffix(path_, ".bak.tmp");
}

void DurableFile::inject_fault_for_testing(std::optional<Fault> fault) {
    injected_fault() = fault;
}

std::optional<nlohmann::json> DurableFile::load(const Validator& validate) {
    loaded_from_ = Source::none;
    known_good_.reset();
    backup_holds_.reset();
    try {
        Attempt main = read_document(path_, validate);
        if (main.outcome == Outcome::good) {
            loaded_from_ = Source::main;
            known_good_ = std::move(main.bytes);
            return std::move(main.document);
        }
        if (main.outcome == Outcome::bad) {
            set_aside(path_, main);
        }
        const fs::path backup = backup_path();
        Attempt spare = read_document(backup, validate);
        if (spare.outcome == Outcome::bad) {
            set_aside(backup, spare);
        }
        const bool use_spare = spare.outcome == Outcome::good;
        const std::string instead =
            use_spare ? "using the backup " + name_of(backup) : "starting with defaults";
        const std::string name = path_.string();

        if (main.outcome == Outcome::missing && spare.outcome == Outcome::missing) {
            log_.info(label_ + ": no file at " + name + " yet; starting with defaults");
        } else if (main.outcome == Outcome::missing && use_spare) {
            log_.warning(label_ + ": " + name + " is missing; " + instead);
        } else if (main.outcome == Outcome::bad) {
            log_.warning(label_ + ": " + name + " is unusable (" + printable(main.reason) + "); " +
                         aside_text(main) + "; " + instead);
        }
        if (spare.outcome == Outcome::bad) {
            std::string line = label_ + ": backup " + backup.string() + " is unusable (" +
                               printable(spare.reason) + "); " + aside_text(spare);
            if (main.outcome == Outcome::missing) {
                line += "; starting with defaults";
            }
            log_.warning(line);
        }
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

DurableFile::Replaced DurableFile::replace(const fs::path& target, const fs::path& temp,
                                           std::string_view bytes, bool backup) {
    Replaced result;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.error = "cannot create " + name_of(temp) + ": " + describe(errno);
        return result;
    }
    const std::size_t half = bytes.size() / 2;
    int error = write_all(fd, bytes.substr(0, half));
    if (error == 0) {
        error = reach(Stage::temp_partly_written, backup);
    }
    if (error == 0) {
        error = write_all(fd, bytes.substr(half));
    }
    if (error != 0) {
        result.error = "cannot write " + name_of(temp) + ": " + describe(error);
    } else if (::fsync(fd) != 0) {
        result.error = "cannot flush " + name_of(temp) + ": " + describe(errno);
    }
    if (::close(fd) != 0 && result.error.empty()) {
        result.error = "cannot close " + name_of(temp) + ": " + describe(errno);
    }
    if (result.error.empty()) {
        error = reach(Stage::temp_written, backup);
        if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
            error = errno;
        }
        if (error != 0) {
            result.error = "cannot rename " + name_of(temp) + " to " + name_of(target) + ": " +
                           describe(error);
        }
    }
    if (!result.error.empty()) {
        ::unlink(temp.c_str());
        return result;
    }
    result.renamed = true;
    if (backup) {
        return result;  // the target's own folder sync covers this rename too
    }
    error = reach(Stage::renamed, backup);
    if (error == 0) {
        error = fsync_folder(folder_of(target));
    }
    if (error != 0) {
        result.error = "cannot flush the folder of " + name_of(target) + ": " + describe(error);
    }
    return result;
}

DurableFile::WriteResult DurableFile::write(std::string_view bytes) {
    WriteResult result;
    std::string backup_error;
    try {
        const fs::path folder = folder_of(path_);
        std::error_code ignored;
        if (!fs::exists(folder, ignored)) {
            fs::create_directories(folder, ignored);  // a failure shows in the write below
        }
        if (known_good_ && known_good_ != backup_holds_) {
            const Replaced saved = replace(backup_path(), backup_temp_path(), *known_good_, true);
            if (saved.renamed) {
                backup_holds_ = known_good_;
            } else {
                backup_error = saved.error;
            }
        }
        const Replaced written = replace(path_, temp_path(), bytes, false);
        if (written.renamed) {
            known_good_ = std::string(bytes);
        }
        result.error = written.error;
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    result.ok = result.error.empty();

    if (!result.ok) {
        ++failures_;
        if (!failing_) {
            failing_ = true;
            log_.warning(label_ + ": cannot save " + path_.string() + " (" +
                         printable(result.error) +
                         "); keeping the values in memory and trying again at the next save");
        }
        return result;
    }
    if (failing_) {
        log_.info(label_ + ": saved " + path_.string() + " again after " +
                  std::to_string(failures_) + " failed attempt" + (failures_ == 1 ? "" : "s"));
        failing_ = false;
        failures_ = 0;
    }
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

namespace stored {

nlohmann::json load_values(DurableFile& file, std::string_view format) {
    std::optional<nlohmann::json> document = file.load(
        [format](const nlohmann::json& candidate) { return check_document(candidate, format); });
    if (!document) {
        return nlohmann::json::object();
    }
    return std::move((*document)["values"]);
}

std::int32_t int_or(const nlohmann::json& values, std::string_view key, std::int32_t fallback) {
    const nlohmann::json* value = find_typed(values, clean_utf8(key), "int");
    return value == nullptr ? fallback : as_int32(*value).value_or(fallback);
}

void set_typed(nlohmann::json& values, std::string_view key, std::string_view type,
               nlohmann::json value) {
    nlohmann::json entry = nlohmann::json::object();
    entry[std::string(type)] = std::move(value);
    values[clean_utf8(key)] = std::move(entry);
}

std::string check_document(const nlohmann::json& document, std::string_view format) {
    if (!document.is_object()) {
        return std::string("the top level is not an object but ") + document.type_name();
    }
    const auto tag = document.find("format");
    if (tag == document.end() || !tag->is_string() ||
        tag->get_ref<const std::string&>() != format) {
        return "\"format\" is not \"" + std::string(format) + "\"";
    }
    const auto values = document.find("values");
    if (values == document.end()) {
        return "no \"values\"";
    }
    if (!values->is_object()) {
        return "\"values\" is not an object";
    }
    return {};
}

std::string dump_document(std::string_view format, const nlohmann::json& values) {
    nlohmann::json document = nlohmann::json::object();
    document["format"] = format;
    document["version"] = kVersion;
    document["values"] = values;
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

const nlohmann::json* find_typed(const nlohmann::json& values, std::string_view key,
                                 std::string_view type) {
    if (!values.is_object()) {
        return nullptr;
    }
    const auto entry = values.find(key);
    if (entry == values.end() || !entry->is_object() || entry->size() != 1) {
        return nullptr;
    }
    const auto value = entry->find(type);
    return value == entry->end() ? nullptr : &*value;
}

std::optional<std::int32_t> as_int32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT32_MAX)) {
            return static_cast<std::int32_t>(number);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

std::string clean_utf8(std::string_view text) {
    // Fast path: plain ASCII is always valid.
    bool ascii = true;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return std::string(text);
    }
    try {
        const std::string quoted =
            nlohmann::json(std::string(text))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return nlohmann::json::parse(quoted).get<std::string>();
    } catch (const std::exception&) {
        return std::string();
    }
}

}  // namespace stored

}  // namespace engine
