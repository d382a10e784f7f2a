#include "platform/sdl/system_language.h"

#include <SDL.h>

#include <memory>

#include "platform/language.h"

namespace platform::sdl {

std::string system_language() {
    // SDL reads LANG before LC_ALL and LC_MESSAGES; the POSIX order is the one users set.
    if (locale_in_environment()) {
        return language_from_environment();
    }
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(),
                                                                   &SDL_free);
    if (locales && locales.get()->language != nullptr) {
        const std::string code = language_of_locale(locales.get()->language);
        if (!code.empty()) {
            return code;
        }
    }
    return language_from_environment();
}

}  // namespace platform::sdl
