/*
 * Copies SDL's list of preferred locales into strings the caller owns, keeping SDL's order, and
 * frees that list before returning.
 */
#include "engine/text/device_language.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <cctype>

namespace engine {

std::vector<DeviceLocale> PreferredDeviceLocales() {
    std::vector<DeviceLocale> result;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return result;
    // The array ends with an entry whose language is null, so that field is the stop test.
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        DeviceLocale entry;
        for (const char* c = locale->language; *c != '\0'; ++c) {
            entry.language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
        }
        if (locale->country != nullptr) entry.country = locale->country;
        result.push_back(std::move(entry));
    }
    SDL_free(locales);
    return result;
}

}  // namespace engine
