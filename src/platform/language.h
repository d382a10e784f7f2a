#pragma once

#include <string>
#include <string_view>

namespace platform {

// The ISO language code of a POSIX locale name: "ja_JP.UTF-8" -> "ja", "en" -> "en". Empty for
// the neutral locales ("C", "POSIX") and for names that carry no language.
std::string language_of_locale(std::string_view locale);

// The system language from LC_ALL, LC_MESSAGES or LANG, the first one set deciding, with the first
// entry of LANGUAGE before them unless the locale is "C" or "POSIX"; "en" when none says.
std::string language_from_environment();
// True when any of those variables is set.
bool locale_in_environment();

}  // namespace platform
