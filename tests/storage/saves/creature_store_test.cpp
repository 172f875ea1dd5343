/*
 * Checks how SavesManager keeps creatures, the current planet, the game slot and the account
 * ledger on top of the prefs store. Loaded creatures are handed out by reference from a cache, and
 * edits reach the store only through a save, so many tests edit, save, switch planet or restart,
 * then look at what is left. The tests also cover save stamps, ids for new creatures, DNA booking
 * and the check whether a creature may fully play.
 */
#include "storage/saves/creature_store.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "storage/saves/save_stamp.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

using namespace vantrel;
using MyFramework::MyPlayerPrefs;

namespace {

class CreatureStore : public storage_test::ScratchStore {};


}  // namespace

TEST(SaveStampTest, GrowsWithTimeAndCountsEveryMonthAsThirtyOneDays) {
    const std::int32_t start2018 = SaveStamp({2018, 1, 1, 0, 0, 0});
    EXPECT_GT(start2018, 0);
    EXPECT_LT(start2018, 3'000'000);
    EXPECT_LT(SaveStamp({2017, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(SaveStamp({2018, 1, 1, 0, 0, 1}), start2018 + 1);
    // One real second passes, but the stamp also counts a 31st of April, which adds 86400.
    EXPECT_EQ(SaveStamp({2018, 5, 1, 0, 0, 0}) - SaveStamp({2018, 4, 30, 23, 59, 59}), 86400 + 1);
    // The stamp has 32 bits and must still be growing in 2060 instead of wrapping round.
    EXPECT_GT(SaveStamp({2060, 1, 1, 0, 0, 0}), SaveStamp({2026, 1, 1, 0, 0, 0}));
}

// The result is the second argument minus the first, and a missing one counts as 0: 500 - 3000
// gives "-2 500". The sign stays outside the grouping.
TEST(NeedTotalDnk, GroupsDigitsByThreesWithABlank) {
    EXPECT_EQ(SavesManager::GetNeedTotalDnk(std::nullopt, std::nullopt), "0");
    EXPECT_EQ(SavesManager::GetNeedTotalDnk(std::nullopt, 1234567), "1 234 567");
    EXPECT_EQ(SavesManager::GetNeedTotalDnk(3000, 500), "-2 500");
    EXPECT_EQ(SavesManager::GetNeedTotalDnk(1, 1), "0");
}

TEST_F(CreatureStore, CreaturesLiveUnderTheirPlanetKeyAndSurviveARestart) {
    // Loading a planet without a record yields a default creature but stores nothing, as the next
    // check shows.
    Creature& creature = SavesManager::LoadCreature(-48213, false);
    EXPECT_FALSE(SavesManager::HasCreature(-48213));
    creature.SetName("Жук");
    SavesManager::SetLevel(300, -48213);
    // 300 - 256 = 44. By the same rule 256 itself becomes 0 below.
    EXPECT_EQ(SavesManager::GetLevel(-48213), 44);  // the low 8 bits
    SavesManager::SetLevel(256, -48213);
    EXPECT_EQ(SavesManager::GetLevel(-48213), 0);
    SavesManager::SetLevel(7, -48213);
    SavesManager::SaveCreatue(SavesManager::LoadCreature(-48213, false), -48213);
    EXPECT_TRUE(SavesManager::IsLibrary(-48213));
    EXPECT_EQ(MyPlayerPrefs::GetAllCreatureRecords(1).at(0).planet, -48213);
    // From here on the values must come from the store, since the restart ends the session that
    // made the edits.
    Restart();
    EXPECT_EQ(SavesManager::GetNameCreature(-48213), "Жук");
    EXPECT_EQ(SavesManager::GetLevel(-48213), 7);
    ASSERT_EQ(SavesManager::GetAllCreature(1).size(), 1u);
    SavesManager::DeleteCreature(-48213);
    EXPECT_FALSE(SavesManager::HasCreature(-48213));
    EXPECT_EQ(SavesManager::GetLevel(-48213), 1);  // the default creature again
}

TEST_F(CreatureStore, ReadingAnotherPlanetDropsUnsavedChanges) {
    SavesManager::SaveCreatue(SavesManager::LoadCreature(3, false), 3);
    SavesManager::SetLevel(9, 3);
    // Reading planet 4 displaces planet 3's cached creature and its level 9. The save that follows
    // therefore writes the reloaded creature, still at level 1.
    SavesManager::GetNameCreature(4);
    SavesManager::SaveCreatue(SavesManager::LoadCreature(3, false), 3);
    SavesManager::ReLoadCreature(3);
    EXPECT_EQ(SavesManager::GetLevel(3), 1);
}

TEST_F(CreatureStore, SavingAPlanetsRecordRefreshesItsCachedCreature) {
    // A copy, not a reference, so renaming it leaves the cached creature alone.
    Creature other = SavesManager::LoadCreature(8, false);
    other.SetName("Other");
    const auto bytes = creature_bytes::ToArray(other, 3, ChastiTela::Current());
    SavesManager::LoadCreature(7, false).SetName("Cached");
    // Planet 7 is cached as "Cached" at this point. Saving raw bytes under it must renew that
    // cache, or the old name would still be returned.
    SavesManager::SaveCreatue(bytes, 7);
    EXPECT_EQ(SavesManager::GetNameCreature(7), "Other");
}

TEST_F(CreatureStore, ANewPlanetsCreatureKeepsTheNameItWasShownWithAcrossSceneChanges) {
    SavesManager::SetPlanet0101(6);
    Creature& shown = SavesManager::LoadCreature(6, false);
    // Copied by value, because the calls below may rebuild the creature that the reference points
    // to.
    const std::string name = shown.name();
    shown.telo.dlina = 0.9f;  // an edit never saved: dropped, as before
    SavesManager::SaveNowCreature();
    // The second call shows that the name outlasts more than one scene change, although no record
    // exists to hold it.
    SavesManager::SaveNowCreature();
    EXPECT_FALSE(SavesManager::HasCreature(6));
    Creature& now = SavesManager::LoadCreature(6, false);
    EXPECT_EQ(now.name(), name);
    // The starter's length is back, so the edit was dropped while the name was kept.
    EXPECT_EQ(now.telo.dlina, Creature::GetSimpleCreature(6, false).telo.dlina);
    SavesManager::SaveCreatue(now, 6);
    EXPECT_EQ(SavesManager::GetNameCreature(6), name);
}

TEST_F(CreatureStore, SaveNowCreatureWritesOnlyAPlanetThatHasARecord) {
    SavesManager::SetPlanet0101(5);
    SavesManager::SaveNowCreature();
    EXPECT_FALSE(SavesManager::HasCreature(5));
    SavesManager::SaveCreatue(SavesManager::LoadCreature(5, false), 5);
    // Planet 5 has a record by now, so this call writes and stamps it; the first one had nothing
    // to overwrite.
    SavesManager::SaveNowCreature();
    EXPECT_GT(SavesManager::GetTimePlanet(5), 0);  // stamped
}

TEST_F(CreatureStore, AnUnreadableRecordIsKeptAsideBeforeTheDefaultCreatureIsSavedOverIt) {
    SavesManager::SetPlanet0101(6);
    const std::vector<std::uint8_t> damaged = {3, 1, 4, 1, 5, 9, 2, 6};
    MyPlayerPrefs::SetCreature(SavesManager::KeyOf(6), damaged);
    SavesManager::SaveNowCreature();  // reads the starter in its place and stores it under the key
    EXPECT_EQ(SavesManager::GetLevel(6), 1);
    EXPECT_NE(MyPlayerPrefs::GetCreatureRecord(SavesManager::KeyOf(6)), damaged);
    Restart();
    EXPECT_EQ(MyPlayerPrefs::GetCreatureRecord(SavesManager::UnreadableKeyOf(6)), damaged);
    ASSERT_EQ(MyPlayerPrefs::GetAllCreatureRecords(1).size(), 1u);  // the kept bytes are no record
    EXPECT_EQ(MyPlayerPrefs::GetAllCreatureRecords(1).at(0).planet, 6);

    // A second kind of damage: text that cannot even be turned into bytes. It is written and read
    // back as a plain string, since the byte functions could not return it.
    MyPlayerPrefs::SetStringFromFile(1, SavesManager::KeyOf(6), "not byte text", "creatures1");
    SavesManager::ReLoadCreature(6);
    const auto kept = MyPlayerPrefs::GetStringFromFile(1, SavesManager::UnreadableKeyOf(6), "creatures1");
    EXPECT_EQ(kept, "not byte text");
}

TEST_F(CreatureStore, SlotChangesReadTheSlotsPlanetAndKeepRecordsApart) {
    // Slot 2 takes its planet from this ledger field when it is selected, hence 12 below.
    SavesManager::mainData().lastPlanetMulti = 12;
    SavesManager::SaveCreatue(SavesManager::LoadCreature(5, false), 5);
    SavesManager::SetTypeGame(2);
    EXPECT_TRUE(SavesManager::IsMultiplayer());
    EXPECT_EQ(SavesManager::GetPlanet(), 12);
    // Planet 5 was saved before the switch, so its record belongs to the other slot.
    EXPECT_FALSE(SavesManager::HasCreature(5));
    SavesManager::SetTypeGame(2);
    EXPECT_EQ(MyPlayerPrefs::NowSaveFile(), 2);
    Restart();
    EXPECT_EQ(SavesManager::SaveFile(), 2);  // the slot is remembered
}

TEST_F(CreatureStore, SetPlanetStoresOnlyAChange) {
    SavesManager::SetPlanet0101(9);
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(1, "Planet", 0), 9);
    // Changes the stored value behind SavesManager's back. Setting 9 again is no change for it, so
    // the 3 survives and proves that nothing was written.
    MyPlayerPrefs::SetIntFromFile(1, "Planet", 3);
    SavesManager::SetPlanet0101(9);
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(1, "Planet", 0), 3);
}

TEST_F(CreatureStore, NewIdsAvoidTakenOnesAndFallBackToCounting) {
    SavesManager::SaveCreatue(SavesManager::LoadCreature(-5, false), -5);
    // Outside multiplayer a draw is negated, so 5 means -5, which is taken. With no free draw the
    // search counts down from -1, and gives -2 once -1 is taken too.
    SavesManager::SetIdDraw([] { return 5; });  // every draw collides with -5
    EXPECT_EQ(SavesManager::GetPlanetToNewCreature(), -1);
    SavesManager::SaveCreatue(SavesManager::LoadCreature(-1, false), -1);
    EXPECT_EQ(SavesManager::GetPlanetToNewCreature(), -2);
    SavesManager::SetIdDraw([] { return 7; });
    EXPECT_EQ(SavesManager::GetPlanetToNewCreature(), -7);
    // Removes the fixed draw, so the multiplayer ids below come from the regular one; the loop
    // repeats because a single id would prove little.
    SavesManager::SetIdDraw({});
    SavesManager::SetTypeGame(2);
    for (int i = 0; i < 20; ++i) EXPECT_GT(SavesManager::GetPlanetToNewCreature(), 0);  // multiplayer ids are positive
}

TEST_F(CreatureStore, DnaGainsFeedTheMultiplayerBreakdownOnlyAboveTheBestTotal) {
    SavesManager::SetTypeGame(2);
    // A total of 100 beats the best of 0, so level 3 gains 10 in dataD and one count in dataC. The
    // next call's 90 stays below 100 and changes nothing.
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

// The account's forms read the best total of the ledger that stands now: once the lobby's answer
// replaced the ledger, the same creature is judged against the new one.
TEST_F(CreatureStore, AccountFormsOfCanFullPlayReadTheLedgerThatStandsNow) {
    SavesManager::SetTypeGame(2);
    const std::int32_t planet = SavesManager::GetPlanet();
    struct Case {
        std::int32_t best;      // the ledger's best multiplayer total
        std::int32_t creature;  // the chosen creature's total
        bool plays;
    };
    // The rows sit on both sides of the limit. A creature with 1000 needs a best total of 850, one
    // with 40000 needs 38500. That is 150 and 1500 below, so no single percentage fits both: 85
    // percent of 40000 would be 34000.
    for (const Case c : {Case{0, 0, true}, {850, 1000, true}, {849, 1000, false}, {38500, 40000, true}, {38499, 40000, false}}) {
        MainData ledger = SavesManager::mainData();
        ledger.totalMaxDNKMulti = c.best;
        // Replaces the whole ledger on every round, so a check that held on to the earlier one
        // would give the previous answer.
        SavesManager::ReplaceMainData(ledger);
        Creature& chosen = SavesManager::LoadCreature(planet, false);
        chosen.statistic.totalDnk = c.creature;
        EXPECT_EQ(chosen.CanFullPlay(false), c.plays) << c.best << " " << c.creature;
        EXPECT_EQ(Creature::CanFullPlay(chosen, false), c.plays);
        EXPECT_EQ(SavesManager::CanFullPlayNowCreature(), c.plays);
    }
    // The other slot's best does not count for this one.
    MainData ledger = SavesManager::mainData();
    ledger.totalMaxDNKMulti = 0;
    ledger.totalMaxDNKSingle = 1'000'000;
    // The chosen creature still has 40000 from the last round, so a multiplayer best of 0 must
    // refuse it despite the million in the other slot.
    SavesManager::ReplaceMainData(ledger);
    EXPECT_FALSE(SavesManager::CanFullPlayNowCreature());
}
