/*
 * Works out the system language from the POSIX locale variables. language_from_environment() picks
 * the deciding variable and language_of_locale() reduces its value to a code, where an empty
 * result means that the next source is tried.
 */
#include "platform/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

std::string language_of_locale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut at the underscore, leaving "pt"; without a separator the whole name is
    // kept.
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

namespace {

// A variable that is set but empty counts as unset, so the search moves on to the next one.
const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

bool locale_in_environment() {
    return variable("LANGUAGE") != nullptr || variable("LC_ALL") != nullptr ||
           variable("LC_MESSAGES") != nullptr || variable("LANG") != nullptr;
}

std::string language_from_environment() {
    // The first variable that is set decides, as setlocale would.
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = variable(name)) {
            locale = value;
            break;
        }
    }
    // As gettext does, the first entry of LANGUAGE comes before them, unless the locale is the
    // neutral one on purpose.
    if (const char* list = variable("LANGUAGE");
        list != nullptr && locale != "C" && locale != "POSIX") {
        const std::string_view entries = list;
        // LANGUAGE is a list separated by colons: "de:fr" gives "de". If the first entry yields no
        // code, the locale decides and later entries are not tried.
        const std::string code = language_of_locale(entries.substr(0, entries.find(':')));
        if (!code.empty()) {
            return code;
        }
    }
    const std::string code = language_of_locale(locale);
    return code.empty() ? "en" : code;
}

}  // namespace platform
