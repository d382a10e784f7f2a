#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { info, warning, error };

// The development log. Lines never reach the child; they go to stderr and/or a file, and the
// newest ones are kept in memory for dumps and tests.
class Log {
  public:
    Log();

    void info(std::string_view line) { write(LogLevel::info, line); }
    void warning(std::string_view line) { write(LogLevel::warning, line); }
    void error(std::string_view line) { write(LogLevel::error, line); }
    void write(LogLevel level, std::string_view line);

    void echo_to_stderr(bool on) { to_stderr_ = on; }
    // Appends to this file from now on; a file that cannot be opened leaves the log in memory only.
    bool open_file(const std::filesystem::path& path);

    // The newest lines, oldest first, at most `capacity()` of them.
    std::vector<std::string> tail(std::size_t count) const;
    const std::deque<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    std::size_t capacity() const { return capacity_; }

  private:
    std::deque<std::string> lines_;
    std::size_t capacity_ = 2000;
    bool to_stderr_ = false;
    std::ofstream file_;
};

}  // namespace engine
