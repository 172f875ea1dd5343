/*
 * Checks how SettingsParam reads and stores the player's settings, and how it passes tuned game
 * values on to the classes that use them. Values are planted in prefs before a record is made,
 * because its constructor reads them and hands them out at once. The owners are static members, so
 * they keep their values from one record to the next, even across a restart. The last tests cover
 * the address check and picture names.
 */
#include "storage/saves/settings_record.h"

#include "creature/model/correction_settings.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike_controller.h"
#include "multiplayer/match/new_monstr_control.h"
#include "net/session/ping_to_servers.h"

#include "storage/prefs/obfuscated_keys.h"
#include "storage/saves/share_image.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace vantrel;
using MyFramework::MyPlayerPrefs;
using MyFramework::ObfuscatedKeys;

namespace {
class SettingsRecord : public storage_test::ScratchStore {};
}  // namespace

TEST_F(SettingsRecord, FirstStartStoresTheSystemLanguageAndDefaults) {
    // The argument is the system language; it is used and stored because the empty store has no
    // language yet.
    SettingsParam settings("de");
    EXPECT_EQ(settings.language(), "de");
    EXPECT_EQ(MyPlayerPrefs::GetString("Language", ""), "de");
    EXPECT_EQ(settings.grafica(), 2);
    EXPECT_EQ(settings.difficulty(), Difficulty::Medium);
    EXPECT_EQ(settings.soundLevel(), 0.5f);
    EXPECT_TRUE(SettingsParam::NeedsControlChoice());
    // Making a choice is what ends the question; the static check sees it without being given the
    // record.
    settings.controll(true);
    EXPECT_FALSE(SettingsParam::NeedsControlChoice());
}

TEST_F(SettingsRecord, AnUnknownStoredLanguageReadsAsEnglishButStaysStored) {
    MyPlayerPrefs::SetString("Language", "it");
    // A stored language takes precedence, so "ru" plays no part. The fallback to "en" applies to
    // reading and does not overwrite the stored choice.
    SettingsParam settings("ru");
    EXPECT_EQ(settings.language(), "en");
    EXPECT_EQ(MyPlayerPrefs::GetString("Language", ""), "it");
}

TEST_F(SettingsRecord, SettersStoreUnderTheirKeysAndSurviveARestart) {
    {
        // The inner block destroys this record before the restart, so the second one has to find
        // its values in the store.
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
    // The default given here is true, so false can only be the stored answer.
    EXPECT_FALSE(MyPlayerPrefs::GetBool("GDPRAnswer", true));
    EXPECT_EQ(MyPlayerPrefs::GetInt(ObfuscatedKeys::dfghhfgddtdvj, 0), 1);
}

TEST_F(SettingsRecord, TunedValuesAndExtraAddressesLoadUpToTheFirstGap) {
    MyPlayerPrefs::SetInt(ObfuscatedKeys::wsgyjxcgfgjk, 4);
    MyPlayerPrefs::SetFloat("PoisonController.maxDamage", 7.5f);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::sdfgklfddcfj, 11);
    // Slot 2 is left out. Loading stops at that gap, so slot 3 is not reached although it holds an
    // address.
    for (int n : {0, 1, 3}) MyPlayerPrefs::SetString("PingToServers.advIp" + std::to_string(n), "10.0.0." + std::to_string(n));
    SettingsParam settings("en");
    EXPECT_EQ(settings.tuned().dartRecharge, 4);
    EXPECT_EQ(settings.tuned().poisonMaxDamage, 7.5f);
    // No recharge was stored for the spike, so this is the default value.
    EXPECT_EQ(settings.tuned().spikeRecharge, 6);
    EXPECT_EQ(CorrectionSettings::Current().targetCountPartHvost, 11);
    EXPECT_EQ(settings.tuned().advIp, (std::vector<std::string>{"10.0.0.0", "10.0.0.1"}));
    // Fills 150 slots without a gap and with different addresses, since repeated ones are skipped.
    // Loading ends at 100.
    for (int n = 0; n < 150; ++n)
        MyPlayerPrefs::SetString("PingToServers.advIp" + std::to_string(n),
                                 "1.1." + std::to_string(n / 100) + "." + std::to_string(n % 100));
    EXPECT_EQ(SettingsParam("en").tuned().advIp.size(), 100u);
}

// Every tuned value has one owner that the game reads: the record sets it when it is made and
// whenever a package is stored; the extra addresses join the ping list the same way.
TEST_F(SettingsRecord, TunedValuesReachTheirOwnersAtStartAndWithEveryStoredPackage) {
    using MyFramework::Network::PingToServers;
    using Addresses = std::vector<std::string>;
    MyPlayerPrefs::SetFloat("PoisonController.maxDamage", 7.5f);
    MyPlayerPrefs::SetFloat("ElectricalDischargeController.maxDamage", 8.5f);
    MyPlayerPrefs::SetFloat("DartController.maxDamage", 9.5f);
    MyPlayerPrefs::SetFloat("ShipController.maxDamage", 10.5f);
    MyPlayerPrefs::SetFloat("maxDamageRoActive", 11.5f);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::dfgdrtgdrtdfcbcvh, 1);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::wsgyjxcgfgjk, 2);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::scdrfdsfgdfg, 3);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::drgdfgdfgfd, 4);
    // Stored by an older game: a zero address and a repeated one are skipped.
    const Addresses stored = {"127.0.0.1", "0.0.0.0", "127.0.0.2", "127.0.0.1", "1.2.3"};
    for (std::size_t n = 0; n < stored.size(); ++n)
        MyPlayerPrefs::SetString("PingToServers.advIp" + std::to_string(n), stored[n]);
    // Set before the record is made, because the constructor adds its addresses to this list.
    PingToServers::advIp = {"127.0.0.2"};  // already known: not listed twice

    SettingsParam settings("en");
    // Reads the owners afresh on each call, so the same lambda serves before and after a package
    // and after the restart.
    const auto owners = [] {
        return std::tuple{PoisonController::maxDamage,
                          ElectricalDischargeController::maxDamage,
                          DartController::maxDamage,
                          ShipController::maxDamage,
                          multiplayer::NewMonstrControl::maxDamageRoActive,
                          ElectricalDischargeController::recharge,
                          DartController::recharge,
                          ShipController::recharge,
                          PoisonController::recharge};
    };
    // Distinct numbers make a value that reached the wrong owner visible. The spike's values
    // belong to ShipController.
    EXPECT_EQ(owners(), std::tuple(7.5f, 8.5f, 9.5f, 10.5f, 11.5f, 1, 2, 3, 4));
    // Five were stored; the zero, the repeated and the three-part address drop out, which leaves
    // two.
    EXPECT_EQ(settings.tuned().advIp, (Addresses{"127.0.0.1", "127.0.0.2"}));
    // The known address keeps its first place and only the new one is appended.
    EXPECT_EQ(PingToServers::advIp, (Addresses{"127.0.0.2", "127.0.0.1"}));

    // Differs from the stored values in every owner, so the check below cannot pass on what the
    // constructor set.
    ServerTunedValues package;
    package.poisonMaxDamage = 1.0f;
    package.dischargeMaxDamage = 2.0f;
    package.dartMaxDamage = 3.0f;
    package.spikeMaxDamage = 4.0f;
    package.maxDamageRoActive = 5.0f;
    package.dischargeRecharge = 6;
    package.dartRecharge = 7;
    package.spikeRecharge = 8;
    package.poisonRecharge = 9;
    package.targetCountPart = 5;
    // The last argument is the slot under which the address is stored, here 7. The address joins
    // the ping list at once.
    settings.StoreTunedValues(package, "127.0.0.9", 7);
    EXPECT_EQ(owners(), std::tuple(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6, 7, 8, 9));
    EXPECT_EQ(CorrectionSettings::Current().targetCountPart, 5);
    EXPECT_EQ(PingToServers::advIp, (Addresses{"127.0.0.2", "127.0.0.1", "127.0.0.9"}));
    EXPECT_EQ(MyPlayerPrefs::GetString("PingToServers.advIp7", ""), "127.0.0.9");
    // A known address in another slot, or no address at all, stores none.
    settings.StoreTunedValues(package, "127.0.0.9", 8);
    settings.StoreTunedValues(package, "0.0.0.0", 9);
    EXPECT_FALSE(MyPlayerPrefs::HasKey("PingToServers.advIp8"));
    EXPECT_FALSE(MyPlayerPrefs::HasKey("PingToServers.advIp9"));
    EXPECT_EQ(PingToServers::advIp.size(), 3u);

    Restart();
    // Owners survive the restart in memory, so this one is cleared: its 5.0 must then come from
    // the store.
    multiplayer::NewMonstrControl::maxDamageRoActive = 0.0f;
    SettingsParam again("en");
    EXPECT_EQ(owners(), std::tuple(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6, 7, 8, 9));
}

TEST(ExtraAddress, OnlyFourOctetsWithAFirstOneAbove0Count) {
    // The refused texts each break one rule: a first octet of 0, an octet above 255, too few or
    // too many parts, or a stray letter, blank or sign. Empty text is refused too.
    for (const auto& [text, valid] : {std::pair{"127.0.0.1", true},
                                      {"1.0.0.0", true},
                                      {"255.255.255.255", true},
                                      {"0.0.0.0", false},
                                      {"0.1.2.3", false},
                                      {"256.1.1.1", false},
                                      {"1.2.3", false},
                                      {"1.2.3.4.5", false},
                                      {"1.2.3.4x", false},
                                      {" 1.2.3.4", false},
                                      {"-1.2.3.4", false},
                                      {"", false}}) {
        EXPECT_EQ(SettingsParam::IsExtraAddress(text), valid) << text;
    }
}

TEST(ShareImageName, KeepsLettersAndDigitsOfAnyScript) {
    // Cyrillic letters are kept whole, while the blank and the exclamation mark go.
    EXPECT_EQ(ShareImage::ConverName("Жук 7!"), "Жук7");
    EXPECT_EQ(ShareImage::ConverName("a-b_c"), "abc");
    // No letter or digit remains here, so the name becomes a C followed by a number from 0 to
    // 10000.
    const std::string fallback = ShareImage::ConverName("?!. ");
    ASSERT_EQ(fallback[0], 'C');
    const int number = std::stoi(fallback.substr(1));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 10000);
}
