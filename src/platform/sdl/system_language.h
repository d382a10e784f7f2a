#pragma once

#include <string>

namespace platform::sdl {

// The ISO code of the user's first preferred language, from SDL, else from the locale
// variables; "en" when nothing says.
std::string system_language();

}  // namespace platform::sdl
