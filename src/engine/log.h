#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { info, warning, error };

// The development log. Lines never reach the child; they go to stderr and/or a file, and the
// newest ones are kept in memory for dumps and tests.
//
// A line that comes again in frame step after frame step (a rule logging every step) is written
// once; when another line comes, or a step passes without it, one more line says how many times it
// came again. Repeats within one step are written as they come. The file rotates: past kFileLimit
// bytes it becomes <name>.1 (replacing the older one) and a new file starts. Memory holds at most
// kKeptLines lines of at most kKeptLineBytes each.
class Log {
  public:
    static constexpr std::size_t kKeptLines = 2000;
    static constexpr std::size_t kKeptLineBytes = 1000;
    static constexpr std::uintmax_t kFileLimit = 1024 * 1024;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view line) { write(LogLevel::info, line); }
    void warning(std::string_view line) { write(LogLevel::warning, line); }
    void error(std::string_view line) { write(LogLevel::error, line); }
    void write(LogLevel level, std::string_view line);
    // Marks the end of one frame step: a repeated line that did not come in it has stopped.
    void step_done();

    void echo_to_stderr(bool on) { to_stderr_ = on; }
    // Appends to this file from now on. A link or anything but a regular file is refused; a file
    // that cannot be opened leaves the log in memory only.
    bool open_file(const std::filesystem::path& path);

    // The newest lines, oldest first, at most `capacity()` of them.
    std::vector<std::string> tail(std::size_t count) const;
    const std::deque<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    std::size_t capacity() const { return kKeptLines; }
    // The bytes of text held in memory.
    std::size_t kept_bytes() const { return kept_bytes_; }

  private:
    void emit(const std::string& text);
    void write_repeats();
    void append_to_file(const std::string& text);
    void rotate();
    void close_file();

    std::deque<std::string> lines_;
    std::size_t kept_bytes_ = 0;
    bool to_stderr_ = false;

    std::string last_;  // the last line written, with its level
    std::uint64_t repeats_ = 0;
    std::uint64_t step_ = 0;       // frame steps done so far
    std::uint64_t last_step_ = 0;  // the step in which `last_` last came

    std::filesystem::path file_path_;
    int file_ = -1;
    std::uintmax_t file_bytes_ = 0;
};

}  // namespace engine
