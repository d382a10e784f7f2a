#include "platform/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

std::string language_of_locale(std::string_view locale) {
    const auto end = locale.find_first_of("_-.@");
    const std::string_view code = locale.substr(0, end);
    if (code.size() < 2 || code.size() > 3 || code == "C" || code == "POSIX") {
        return {};
    }
    if (!std::all_of(code.begin(), code.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
        return {};
    }
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string language_from_environment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            // The first variable that is set decides, as setlocale would.
            const std::string code = language_of_locale(value);
            return code.empty() ? "en" : code;
        }
    }
    return "en";
}

}  // namespace platform
