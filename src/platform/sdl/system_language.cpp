#include "platform/sdl/system_language.h"

#include <SDL.h>

#include <memory>

#include "platform/language.h"

namespace platform::sdl {

std::string system_language() {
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
