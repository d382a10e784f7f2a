#include "engine/log.h"

#include <algorithm>
#include <iostream>

namespace engine {

Log::Log() = default;

void Log::write(LogLevel level, std::string_view line) {
    std::string text;
    switch (level) {
        case LogLevel::info:
            text = "info: ";
            break;
        case LogLevel::warning:
            text = "warning: ";
            break;
        case LogLevel::error:
            text = "error: ";
            break;
    }
    text.append(line);
    if (to_stderr_) {
        std::cerr << text << '\n';
    }
    if (file_.is_open()) {
        file_ << text << '\n';
        file_.flush();
    }
    lines_.push_back(std::move(text));
    if (lines_.size() > capacity_) {
        lines_.pop_front();
    }
}

bool Log::open_file(const std::filesystem::path& path) {
    file_.open(path, std::ios::app);
    return file_.is_open();
}

std::vector<std::string> Log::tail(std::size_t count) const {
    const std::size_t n = std::min(count, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(n), lines_.end()};
}

bool Log::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

}  // namespace engine
