#include "storage/saves/creature_store.h"

#include "storage/saves/save_stamp.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

using namespace vantrel;
using MyFramework::MyPlayerPrefs;

namespace {

class CreatureStore : public storage_test::ScratchStore {};

const std::vector<std::uint8_t> kRecordA{1, 2, 3}, kRecordB{4, 5};

}  // namespace

TEST(SaveStampTest, GrowsWithTimeAndCountsEveryMonthAsThirtyOneDays) {
    const std::int32_t start2018 = SaveStamp({2018, 1, 1, 0, 0, 0});
    EXPECT_GT(start2018, 0);
    EXPECT_LT(start2018, 3'000'000);
    EXPECT_LT(SaveStamp({2017, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(SaveStamp({2018, 1, 1, 0, 0, 1}), start2018 + 1);
    EXPECT_EQ(SaveStamp({2018, 5, 1, 0, 0, 0}) - SaveStamp({2018, 4, 30, 23, 59, 59}), 86400 + 1);
    EXPECT_GT(SaveStamp({2060, 1, 1, 0, 0, 0}), SaveStamp({2026, 1, 1, 0, 0, 0}));
}

TEST(NeedTotalDnk, GroupsDigitsByThreesWithABlank) {
    EXPECT_EQ(SavesManager::GetNeedTotalDnk(std::nullopt, std::nullopt), "0");
    EXPECT_EQ(SavesManager::GetNeedTotalDnk(std::nullopt, 1234567), "1 234 567");
    EXPECT_EQ(SavesManager::GetNeedTotalDnk(3000, 500), "-2 500");
    EXPECT_EQ(SavesManager::GetNeedTotalDnk(1, 1), "0");
}

TEST_F(CreatureStore, RecordsLiveUnderTheirPlanetKeyInTheSlotDocument) {
    SavesManager::SaveCreatue(kRecordA, -48213);
    EXPECT_TRUE(SavesManager::HasCreature(-48213));
    EXPECT_EQ(MyPlayerPrefs::GetAllCreatureRecords(1)[0].planet, -48213);
    EXPECT_TRUE(SavesManager::IsLibrary(-48213));
    SavesManager::DeleteCreature(-48213);
    EXPECT_FALSE(SavesManager::HasCreature(-48213));
    EXPECT_TRUE(SavesManager::LoadCreatureRecord(-48213, false).empty());
}

TEST_F(CreatureStore, SavingAPlanetRefreshesItsCachedRecord) {
    SavesManager::SaveCreatue(kRecordA, 7);
    EXPECT_EQ(SavesManager::LoadCreatureRecord(7, false), kRecordA);
    SavesManager::SaveCreatue(kRecordB, 7);
    EXPECT_EQ(SavesManager::LoadCreatureRecord(7, false), kRecordB);
}

TEST_F(CreatureStore, SlotChangesReadTheSlotsPlanetAndKeepRecordsApart) {
    SavesManager::mainData().lastPlanetMulti = 12;
    SavesManager::SaveCreatue(kRecordA, 5);
    SavesManager::SetTypeGame(2);
    EXPECT_TRUE(SavesManager::IsMultiplayer());
    EXPECT_EQ(SavesManager::GetPlanet(), 12);
    EXPECT_FALSE(SavesManager::HasCreature(5));
    SavesManager::SetTypeGame(2);
    EXPECT_EQ(MyPlayerPrefs::NowSaveFile(), 2);
    Restart();
    EXPECT_EQ(SavesManager::SaveFile(), 2);  // the slot is remembered
}

TEST_F(CreatureStore, SetPlanetStoresOnlyAChange) {
    SavesManager::SetPlanet0101(9);
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(1, "Planet", 0), 9);
    MyPlayerPrefs::SetIntFromFile(1, "Planet", 3);
    SavesManager::SetPlanet0101(9);
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(1, "Planet", 0), 3);
}

TEST_F(CreatureStore, NewIdsAvoidTakenOnesAndFallBackToCounting) {
    SavesManager::SaveCreatue(kRecordA, -1);
    for (int i = 0; i < 20; ++i) EXPECT_LT(SavesManager::GetPlanetToNewCreature(), 0);
    // Every random draw collides once all of them are taken: a generator replaying one value.
    SavesManager::IdGenerator().seed(1);
    const std::int32_t drawn = -std::uniform_int_distribution<std::int32_t>(1, 999999)(SavesManager::IdGenerator());
    SavesManager::SaveCreatue(kRecordA, drawn);
    EXPECT_NE(SavesManager::GetPlanetToNewCreature(), -1);
}

TEST_F(CreatureStore, DnaGainsFeedTheMultiplayerBreakdownOnlyAboveTheBestTotal) {
    SavesManager::SetTypeGame(2);
    SavesManager::BookDnaGain(100, 3, 10, SavesManager::DnaSource::Food, 0);
    EXPECT_EQ(SavesManager::mainData().dataD[3], 10);
    EXPECT_EQ(SavesManager::mainData().dataC[3], 1);
    EXPECT_EQ(SavesManager::GetMaxTotalDnk(2), 100);
    SavesManager::BookDnaGain(90, 3, 10, SavesManager::DnaSource::Food, 0);
    EXPECT_EQ(SavesManager::mainData().dataD[3], 10);
    SavesManager::BookDnaGain(200, 51, 10, SavesManager::DnaSource::RewardedVideo, 0);
    EXPECT_EQ(SavesManager::GetMaxTotalDnk(2), 200);  // level 51: no breakdown, but the best total rises
    EXPECT_EQ(MyPlayerPrefs::GetIntsFromFile(2, "dataD", {}).at(3), 10);
}
