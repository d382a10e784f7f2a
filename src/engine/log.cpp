/*
 * Sends each line to stderr if asked, to a size-limited file if one is open, and to a bounded list
 * in memory. write() either counts a line as a repeat of the last one or emits it, and step_done()
 * advances the counter that decision rests on, so it has to be called once per frame step. Without
 * an open file the other two outputs carry on.
 */
#include "engine/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace engine {
namespace {

// Each prefix ends in its only space; write_repeats() finds the level by that space.
const char* prefix_of(LogLevel level) {
    switch (level) {
        case LogLevel::info:
            return "info: ";
        case LogLevel::warning:
            return "warning: ";
        case LogLevel::error:
            return "error: ";
    }
    return "";
}

// Opens for appending without following a link and without waiting on a FIFO; -1 for anything
// but a regular file.
int open_log_file(const std::filesystem::path& path) {
    // O_NONBLOCK makes opening a FIFO without a reader fail at once instead of hanging the game.
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    // Checked on the descriptor rather than the path, so the file examined is the one that gets
    // written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

Log::Log() = default;

Log::~Log() {
    // The pending count has to go out while the file is still open.
    write_repeats();
    close_file();
}

void Log::write(LogLevel level, std::string_view line) {
    std::string text = prefix_of(level);
    text.append(line);
    // Counted only when it comes back step after step: within one step each line is an event.
    const bool again = !last_.empty() && text == last_ &&
                       (step_ == last_step_ + 1 || (step_ == last_step_ && repeats_ > 0));
    // A line in steps 5, 6 and 7 is emitted once and leaves repeats_ at 2. Twice within step 5 it
    // is emitted twice, since repeats_ is still 0.
    if (again) {
        ++repeats_;
        last_step_ = step_;
        return;
    }
    write_repeats();
    emit(text);
    last_ = std::move(text);
    last_step_ = step_;
}

void Log::step_done() {
    // A line last seen in step 6 passes the end of step 6 untouched; its count is written at the
    // end of step 7.
    if (repeats_ > 0 && last_step_ != step_) {
        write_repeats();
        last_.clear();
    }
    ++step_;
}

void Log::write_repeats() {
    if (repeats_ == 0) {
        return;
    }
    const std::string line = last_;
    const std::string_view level = std::string_view(line).substr(0, line.find(' ') + 1);
    emit(std::string(level) + "(the line above came " + std::to_string(repeats_) + " more time" +
         (repeats_ == 1 ? "" : "s") + ")");
    repeats_ = 0;
}

void Log::emit(const std::string& text) {
    if (to_stderr_) {
        std::cerr << text << '\n';
    }
    append_to_file(text);
    // Only the copy in memory is cut; stderr and the file got the full text. kept_bytes_ counts
    // the cut size, so dropping a line subtracts what was added.
    std::string kept = text.size() > kKeptLineBytes ? text.substr(0, kKeptLineBytes) + "..." : text;
    kept_bytes_ += kept.size();
    lines_.push_back(std::move(kept));
    while (lines_.size() > kKeptLines) {
        kept_bytes_ -= lines_.front().size();
        lines_.pop_front();
    }
}

bool Log::open_file(const std::filesystem::path& path) {
    close_file();
    file_ = open_log_file(path);
    if (file_ < 0) {
        return false;
    }
    file_path_ = path;
    struct stat info {};
    // Text already in the file counts towards the limit.
    file_bytes_ = ::fstat(file_, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return true;
}

void Log::append_to_file(const std::string& text) {
    if (file_ < 0) {
        return;
    }
    // The added 1 is the newline. An empty file takes a line of any length, as rotating would gain
    // it no room.
    if (file_bytes_ > 0 && file_bytes_ + text.size() + 1 > kFileLimit) {
        rotate();
        if (file_ < 0) {
            return;
        }
    }
    std::string bytes = text;
    bytes.push_back('\n');
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t written = ::write(file_, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;  // a full disk costs log lines, never the game
        }
        // write() may accept only part of the bytes, so the loop goes on with the rest.
        rest.remove_prefix(static_cast<std::size_t>(written));
        file_bytes_ += static_cast<std::uintmax_t>(written);
    }
}

void Log::rotate() {
    // An open descriptor would follow the renamed file, and new lines would land in the old one.
    close_file();
    std::filesystem::path older = file_path_;
    older += ".1";
    ::rename(file_path_.c_str(), older.c_str());  // replaces a link there, never writes through it
    file_ = open_log_file(file_path_);
    file_bytes_ = 0;
}

void Log::close_file() {
    if (file_ >= 0) {
        ::close(file_);
        file_ = -1;
    }
}

std::vector<std::string> Log::tail(std::size_t count) const {
    // Clamped, so asking for more lines than are held returns them all.
    const std::size_t n = std::min(count, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(n), lines_.end()};
}

bool Log::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

}  // namespace engine
