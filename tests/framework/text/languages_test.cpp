/*
 * Checks how a language code is chosen and how it is switched. Stored codes and device locales are
 * both reduced to one of the supported codes, with English for anything else. A panel button then
 * runs the whole switch through callbacks that note their order in a list.
 */
#include "framework/text/languages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/core/game_constants.h"
#include "framework/text/xml_io.h"

namespace MyFramework {
namespace {

TEST(Language, StoredCodesOutsideTheNineReadAsEnglish) {
    for (std::string_view code : Language::All()) EXPECT_EQ(Language::Correction(code), code);
    // The match is exact: capitals, a trailing space or a region suffix are enough to make a code
    // unknown.
    for (const char* code : {"it", "", "EN", "ru ", "zh-TW"}) EXPECT_EQ(Language::Correction(code), "en") << code;
}

TEST(Language, DeviceLanguagesMapToTheirCodeOrEnglish) {
    const std::pair<engine::DeviceLocale, const char*> cases[] = {
        {{"zh", "TW"}, "zh"}, {{"zh", "CN"}, "zh"}, {{"pt", "BR"}, "pt"}, {{"uk", "UA"}, "uk"},
        {{"ko", ""}, "ko"},   {{"it", "IT"}, "en"}, {{"ja", "JP"}, "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Language::FromDeviceLocales({locale}), code) << locale.language;
    EXPECT_EQ(Language::FromDeviceLocales({}), "en");
}

TEST(Language, TheSystemLanguageComesFromTheLocaleSettings) {
    // Removed so that the LANG values set below decide the result.
    unsetenv("LANGUAGE");
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Language::GetSystemLanguage(), "zh");
    setenv("LANG", "it_IT.UTF-8", 1);
    EXPECT_EQ(Language::GetSystemLanguage(), "en");
}

TEST(Language, APanelButtonStoresItsLanguageDropsTheTextsAndLoadsTheMainMenu) {
    const auto tables = std::filesystem::path(testing::TempDir()) / "language_switch_tables";
    std::filesystem::create_directories(tables);
    for (const auto& [code, back] : {std::pair{"ru", "Назад"}, std::pair{"ko", "뒤로"}}) {
        std::ofstream(tables / (std::string(code) + ".xml"))
            << "<root><texts><item name=\"Назад\"><text>" << back << "</text></item></texts></root>";
    }
    XmlIO::SetTablesDirectory(tables);
    std::vector<std::string> steps;
    std::string stored = "ru";
    GameConstants::Services services;
    services.playClick = [&] { steps.push_back("click"); };
    services.language = [&] { return stored; };
    GameConstants::SetServices(services);
    XmlIO::SetLanguageSource([&] { return stored; });
    Language::SetSwitch({[&](const std::string& code) { stored = code, steps.push_back("store " + code); },
                         [&] { steps.push_back("catalogue"); },
                         [&] { steps.push_back("main menu " + XmlIO::ReadString("texts", "Назад", "text")); }});
    // Loads the Russian table before the switch. Without this read the Korean text at the end
    // would not prove that a table already in memory was dropped.
    EXPECT_EQ(XmlIO::ReadString("texts", "Назад", "text"), "Назад");
    Language::Kor();
    // Stops the test here if a step is missing, since the lines below index the list.
    ASSERT_EQ(steps.size(), 4u);
    // The text is read inside the main menu callback, so the code must be stored and the old table
    // dropped before the menu loads.
    EXPECT_EQ(steps[3], "main menu 뒤로");
    EXPECT_EQ(steps[0], "click");
    EXPECT_EQ(steps[1], "store ko");
    EXPECT_EQ(steps[2], "catalogue");
    EXPECT_EQ(stored, "ko");
    // The switch callbacks refer to locals of this test, so they are taken out before it ends.
    Language::SetSwitch({});
}

}  // namespace
}  // namespace MyFramework
