#include "framework/text/languages.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace MyFramework {
namespace {

TEST(Language, StoredCodesOutsideTheNineReadAsEnglish) {
    for (std::string_view code : Language::All()) EXPECT_EQ(Language::Correction(code), code);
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
    unsetenv("LANGUAGE");
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Language::GetSystemLanguage(), "zh");
    setenv("LANG", "it_IT.UTF-8", 1);
    EXPECT_EQ(Language::GetSystemLanguage(), "en");
}

}  // namespace
}  // namespace MyFramework
