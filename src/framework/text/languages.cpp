/*
 * Narrows a device or stored language code to one the game speaks, and carries out a change of
 * language. The change reaches the settings, the catalogue and the menu through hooks kept in one
 * function-local static; until SetSwitch fills them, SetLang only clicks and resets the table.
 */
#include "framework/text/languages.h"

#include <algorithm>

#include "framework/core/game_constants.h"
#include "framework/text/xml_io.h"

namespace MyFramework {

const std::vector<std::string_view>& Language::All() {
    static const std::vector<std::string_view> codes = {zh, port, rus, esp, kor, ger, fra, eng, ukr};
    return codes;
}

std::string Language::Correction(std::string_view lang) {
    const auto& codes = All();
    const bool known = std::find(codes.begin(), codes.end(), lang) != codes.end();
    return std::string(known ? lang : eng);
}

// A list of "it", "fr" gives "en": the second choice is not tried, although the game speaks
// French.
std::string Language::FromDeviceLocales(const std::vector<engine::DeviceLocale>& locales) {
    if (locales.empty()) return std::string(eng);
    // The device reports ISO 639 codes, which are the game's codes for its nine languages.
    return Correction(locales.front().language);
}

namespace {

Language::Switch& Hooks() {
    static Language::Switch hooks;
    return hooks;
}

}  // namespace

void Language::SetSwitch(Switch hooks) { Hooks() = std::move(hooks); }

void Language::SetLang(std::string_view a) {
    GameConstants::PlayPressButtonSound();
    const Switch& hooks = Hooks();
    // Storing comes first and the menu load last, because the menu's texts must find the new code
    // stored and the old table gone. Calling an empty std::function throws, hence the tests.
    if (hooks.storeLanguage) hooks.storeLanguage(std::string(a));
    if (hooks.forgetCatalogueTexts) hooks.forgetCatalogueTexts();
    XmlIO::ResetLanguage();
    if (hooks.loadMainMenu) hooks.loadMainMenu();
}

std::string Language::GetSystemLanguage() { return FromDeviceLocales(engine::PreferredDeviceLocales()); }

}  // namespace MyFramework
