#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A float or double written in full as `text` ("-1.5", "2e3"), or nothing: no spaces, no leading
// "+", nothing left over. The browser's C++ library has no floating-point from_chars, so there
// the C library reads it, after the same check of what may appear.
template <class Number>
std::optional<Number> parse_decimal(std::string_view text) {
    static_assert(std::is_floating_point_v<Number>);
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
#if defined(__cpp_lib_to_chars)
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
#else
    for (const char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
        if (!allowed) {
            return std::nullopt;
        }
    }
    const std::string copy(text);
    char* end = nullptr;
    const Number value = std::is_same_v<Number, float>
                             ? static_cast<Number>(std::strtof(copy.c_str(), &end))
                             : static_cast<Number>(std::strtod(copy.c_str(), &end));
    if (end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
#endif
}

// The shortest text that reads back as exactly `value` ("2.9993", not "2.99930000305").
inline std::string shortest_decimal(float value) {
#if defined(__cpp_lib_to_chars)
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string();
#else
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            break;
        }
    }
    return text;
#endif
}

}  // namespace engine
