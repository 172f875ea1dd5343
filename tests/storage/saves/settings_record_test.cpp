#include "storage/saves/settings_record.h"

#include "creature/model/correction_settings.h"

#include "storage/prefs/obfuscated_keys.h"
#include "storage/saves/share_image.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

using namespace vantrel;
using MyFramework::MyPlayerPrefs;
using MyFramework::ObfuscatedKeys;

namespace {
class SettingsRecord : public storage_test::ScratchStore {};
}  // namespace

TEST_F(SettingsRecord, FirstStartStoresTheSystemLanguageAndDefaults) {
    SettingsParam settings("de");
    EXPECT_EQ(settings.language(), "de");
    EXPECT_EQ(MyPlayerPrefs::GetString("Language", ""), "de");
    EXPECT_EQ(settings.grafica(), 2);
    EXPECT_EQ(settings.difficulty(), Difficulty::Medium);
    EXPECT_EQ(settings.soundLevel(), 0.5f);
    EXPECT_TRUE(SettingsParam::NeedsControlChoice());
    settings.controll(true);
    EXPECT_FALSE(SettingsParam::NeedsControlChoice());
}

TEST_F(SettingsRecord, AnUnknownStoredLanguageReadsAsEnglishButStaysStored) {
    MyPlayerPrefs::SetString("Language", "it");
    SettingsParam settings("ru");
    EXPECT_EQ(settings.language(), "en");
    EXPECT_EQ(MyPlayerPrefs::GetString("Language", ""), "it");
}

TEST_F(SettingsRecord, SettersStoreUnderTheirKeysAndSurviveARestart) {
    {
        SettingsParam settings("en");
        settings.grafica(3);
        settings.difficulty(Difficulty::Hardest);
        settings.soundLevel(0.25f);
        settings.ekonom(true);
        settings.GDPR(false);
    }
    Restart();
    SettingsParam settings("en");
    EXPECT_EQ(settings.grafica(), 3);
    EXPECT_EQ(MyPlayerPrefs::GetInt(ObfuscatedKeys::frtghrtyhghfg, 0), 3);
    EXPECT_EQ(settings.difficulty(), Difficulty::Hardest);
    EXPECT_EQ(settings.soundLevel(), 0.25f);
    EXPECT_TRUE(settings.ekonom());
    EXPECT_TRUE(settings.GDPR());  // always reads true
    EXPECT_FALSE(MyPlayerPrefs::GetBool("GDPRAnswer", true));
    EXPECT_EQ(MyPlayerPrefs::GetInt(ObfuscatedKeys::dfghhfgddtdvj, 0), 1);
}

TEST_F(SettingsRecord, TunedValuesAndExtraAddressesLoadUpToTheFirstGap) {
    MyPlayerPrefs::SetInt(ObfuscatedKeys::wsgyjxcgfgjk, 4);
    MyPlayerPrefs::SetFloat("PoisonController.maxDamage", 7.5f);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::sdfgklfddcfj, 11);
    for (int n : {0, 1, 3}) MyPlayerPrefs::SetString("PingToServers.advIp" + std::to_string(n), "10.0.0." + std::to_string(n));
    SettingsParam settings("en");
    EXPECT_EQ(settings.tuned().dartRecharge, 4);
    EXPECT_EQ(settings.tuned().poisonMaxDamage, 7.5f);
    EXPECT_EQ(settings.tuned().spikeRecharge, 6);
    EXPECT_EQ(CorrectionSettings::Current().targetCountPartHvost, 11);
    EXPECT_EQ(settings.tuned().advIp, (std::vector<std::string>{"10.0.0.0", "10.0.0.1"}));
    for (int n = 0; n < 150; ++n) MyPlayerPrefs::SetString("PingToServers.advIp" + std::to_string(n), "1.1.1.1");
    EXPECT_EQ(SettingsParam("en").tuned().advIp.size(), 100u);
}

TEST(ShareImageName, KeepsLettersAndDigitsOfAnyScript) {
    EXPECT_EQ(ShareImage::ConverName("Жук 7!"), "Жук7");
    EXPECT_EQ(ShareImage::ConverName("a-b_c"), "abc");
    const std::string fallback = ShareImage::ConverName("?!. ");
    ASSERT_EQ(fallback[0], 'C');
    const int number = std::stoi(fallback.substr(1));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 10000);
}
