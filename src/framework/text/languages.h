#pragma once
/// The nine languages of the game by their codes, which also name the language tables: "zh",
/// "pt", "ru", "es", "ko", "de", "fr", "en", "uk". Any other code reads as "en". Any thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/device_language.h"

namespace MyFramework {

class Language {
public:
    static constexpr std::string_view zh = "zh";
    static constexpr std::string_view port = "pt";
    static constexpr std::string_view rus = "ru";
    static constexpr std::string_view esp = "es";
    static constexpr std::string_view kor = "ko";
    static constexpr std::string_view ger = "de";
    static constexpr std::string_view fra = "fr";
    static constexpr std::string_view eng = "en";
    static constexpr std::string_view ukr = "uk";

    /// Every code, in the order above.
    static const std::vector<std::string_view>& All();

    /// `lang` when it is one of the nine codes, else "en". The settings record passes every read
    /// of its stored language through this.
    static std::string Correction(std::string_view lang);

    /// The device's language as one of the nine codes: Chinese in any script or region is "zh";
    /// every language the game does not speak, and an unreadable one, is "en".
    static std::string GetSystemLanguage();
    /// The same mapping for a given list of device locales (the first one counts).
    static std::string FromDeviceLocales(const std::vector<engine::DeviceLocale>& locales);

    /// What a change of language asks of the game, filled in at start: store the settings
    /// language (written at once), make the part catalogue read its texts again, and load the
    /// main menu without an advert and without saving the creature first.
    struct Switch {
        std::function<void(const std::string& code)> storeLanguage;
        std::function<void()> forgetCatalogueTexts;
        std::function<void()> loadMainMenu;
    };
    static void SetSwitch(Switch hooks);

    /// The click, then the settings language becomes `a`, the catalogue's texts and the language
    /// table are dropped and the main menu is loaded, whose texts then come from the new table.
    static void SetLang(std::string_view a);

    /// The language panel's buttons.
    static void Chinese() { SetLang(zh); }
    static void Port() { SetLang(port); }
    static void Rus() { SetLang(rus); }
    static void Esp() { SetLang(esp); }
    static void Kor() { SetLang(kor); }
    static void Ger() { SetLang(ger); }
    static void Fra() { SetLang(fra); }
    static void Eng() { SetLang(eng); }
    static void Ukr() { SetLang(ukr); }
};

}  // namespace MyFramework
