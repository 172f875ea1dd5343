// Cloud sync against a cloud host on loopback: the start-up read and its conflict rule, uploads
// paced per record with the newest content, deletes that survive being offline, and a restore
// that brings one install's creatures into another install on the same account.
#include "storage/cloud/cloud.h"

#include <gtest/gtest.h>

#include "cloud_host.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "framework/core/my_time.h"
#include "storage/library/picture_codec.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"

namespace vantrel {
namespace {

using MyFramework::MyPlayerPrefs;
using MyFramework::Network::CloudSave;
using Bytes = std::vector<std::uint8_t>;
using Result = Cloud::AutentificationResult;

// Each test owns the account folder and the host, so a player id and the records stored under it
// last for one test only. SwitchOn, Drain and ServerRecord build on each other: sign in, let
// uploads finish, then look at what the host holds.
class CloudSync : public storage_test::ScratchStore {
protected:
    void SetUp() override {
        ScratchStore::SetUp();
        host = std::make_unique<cloud_test::CloudHost>();
        Cloud::SetService(std::make_shared<platform::LocalGamesService>(true, account.Path()));
        Cloud::Attach();
        SavesManager::SetTypeGame(SavesManager::SingleGameSave);
        // The client starts last, once there is a host to answer it and a games service to sign in
        // with.
        ASSERT_TRUE(CloudSave::StartClient());
    }
    void TearDown() override {
        // Undone in roughly the reverse order: the host and the cloud state go before the scratch
        // store beneath them.
        host.reset();
        Cloud::Reset();
        Cloud::SetService(nullptr);
        ScratchStore::TearDown();
    }

    /// Switches sync on as the start-up does and waits for its answer.
    std::optional<Result> SwitchOn(bool interactive = true) {
        std::optional<Result> answer;
        Cloud::CloudSaveTurn(true, interactive, &SavesManager::mainData(),
                             [&](Result result, const MainData&) { answer = result; });
        // The wait's own result is dropped. If no answer came, the optional is still empty and
        // compares unequal to any Result, so the caller's check fails.
        cloud_test::PumpUntil([&] { return answer.has_value(); });
        return answer;
    }
    /// Ticks until nothing waits to go up or is on its way.
    void Drain() {
        // Ticking inside the predicate lets a held upload start as soon as its pacing allows;
        // waiting on the count alone would not send it.
        cloud_test::PumpUntil([] {
            Cloud::Tick();
            return Cloud::QueuedCount() == 0;
        });
    }
    Bytes PlayerBytes() const {
        const std::string id = Cloud::PlayerId();
        return {id.begin(), id.end()};
    }
    // Reads the host's store directly, so a value here proves that an upload arrived. No record
    // gives nullopt, a record without data gives empty bytes, and other data is decompressed,
    // since records are stored compressed.
    std::optional<Bytes> ServerRecord(const std::string& name) {
        auto record = host->store->GetCloudRecord(PlayerBytes(), name);
        if (!record) return std::nullopt;
        return record->data.empty() ? Bytes{} : IOJPG::Decompress(record->data);
    }

    test_support::ScratchDir account;
    std::unique_ptr<cloud_test::CloudHost> host;
};

TEST_F(CloudSync, AnEmptyCloudLetsTheLocalSavesStandAndTheLedgerGoesUp) {
    EXPECT_EQ(SwitchOn(), Result::Already);
    EXPECT_EQ(Cloud::Status(), Cloud::CloudSaveStatus::Ready);
    EXPECT_TRUE(Cloud::PlayerId().starts_with("gpg_player_")) << Cloud::PlayerId();
    Cloud::SaveMainData(SavesManager::mainData());
    Drain();
    EXPECT_EQ(ServerRecord("MainData"), SavesManager::mainData().ToBytes());
}

TEST_F(CloudSync, TheCloudLedgerDecidesBetweenTheLocalSavesARestoreAndAnError) {
    ASSERT_EQ(SwitchOn(), Result::Already);  // signs the account in and registers it
    MainData& local = SavesManager::mainData();
    local.lastOpenTime = 100000;
    local.userIDSum = 77;
    auto block = [&](std::int32_t lastOpen, std::int32_t sum) {
        MainData cloud;
        cloud.lastOpenTime = lastOpen;
        cloud.userIDSum = sum;
        return cloud.ToBytes();
    };
    // Eight bytes that open with 2 must be told apart from plain damage, such as three bytes that
    // open with 1 or 991 zeros.
    Bytes newer(8, 0);
    newer[0] = 2;
    // The local ledger has time 100000 and sum 77. A cloud ledger at 99985, 15 behind, asks for a
    // restore; one at 100014, 14 ahead, lets the local saves stand. A sum of 78 asks for a restore
    // even when the times are equal. The newer format has to stay last, because sync refuses to
    // switch on after it.
    const std::pair<Bytes, Result> cases[] = {
        {block(100000 - 15, 77), Result::NeedRestore},
        {block(100000 + 14, 77), Result::Already},
        {block(100000, 78), Result::NeedRestore},
        {Bytes{1, 0, 0}, Result::Error},
        {Bytes(991, 0), Result::Error},
        {newer, Result::OldVersion},
    };
    for (const auto& [cloudBlock, expected] : cases) {
        // Written past the client, as if another install had uploaded it. PlayerBytes is only
        // usable because the first SwitchOn signed the account in.
        ASSERT_EQ(host->store->StoreCloudRecord(PlayerBytes(), "MainData", IOJPG::Compress(cloudBlock), 1, 10),
                  ::server::CloudPutResult::Stored);
        // Sync goes off first so that the next SwitchOn reads the cloud ledger again.
        Cloud::CloudSaveTurn(false, false, nullptr, {});
        EXPECT_EQ(SwitchOn(false), expected) << cloudBlock.size();
    }
    // After a ledger of a newer format sync stays off, and switching on says so at once.
    std::optional<Result> again;
    // Nothing is pumped between this call and the check, so the callback has to run inside
    // CloudSaveTurn itself.
    Cloud::CloudSaveTurn(true, true, &local, [&](Result result, const MainData&) { again = result; });
    EXPECT_EQ(again, Result::OldVersion);
    EXPECT_EQ(Cloud::Status(), Cloud::CloudSaveStatus::Disable);
}

TEST_F(CloudSync, ASaveWithinFiveSecondsWaitsAndGoesUpWithTheNewestContent) {
    ASSERT_EQ(SwitchOn(), Result::Already);
    // The clock is set by hand, so pacing is tested without real waiting: the upload at 100 holds
    // back the saves made at 101, and 106.5 is 6.5 seconds after it.
    MyFramework::MyTime::time = 100.0f;
    Cloud::SaveCreature(Bytes{1}, 7, true);
    Cloud::Tick();  // the first save goes up at once
    Drain();
    EXPECT_EQ(ServerRecord("Creature.Singleplayer.7"), Bytes{1});
    MyFramework::MyTime::time = 101.0f;
    Cloud::SaveCreature(Bytes{2}, 7, true);
    // This replaces the waiting content {2}, so the count stays at 1 and {3} is what goes up.
    Cloud::SaveCreature(Bytes{3}, 7, true);
    EXPECT_EQ(Cloud::QueuedCount(), 1U) << "one queued upload per record";
    Cloud::Tick();
    EXPECT_EQ(Cloud::QueuedCount(), 1U) << "held until five seconds after the last upload";
    EXPECT_EQ(ServerRecord("Creature.Singleplayer.7"), Bytes{1});
    MyFramework::MyTime::time = 106.5f;
    Drain();
    EXPECT_EQ(ServerRecord("Creature.Singleplayer.7"), Bytes{3});
}

TEST_F(CloudSync, AnUploadThatFailsIsSentAgainByTheNextSaveOfTheSameContent) {
    ASSERT_EQ(SwitchOn(), Result::Already);
    CloudSave::SetSecret(Bytes(32, 1));  // the host refuses this account now: nothing is acknowledged
    Cloud::SaveCreature(Bytes{4, 4}, -3, true);
    Drain();  // the transport gives up after about 5 s
    EXPECT_FALSE(Cloud::LoadCreature(-3, true)) << "the cache holds only what a server has";
    CloudSave::SetSecret(Cloud::Service()->Credential());
    // Moves the clock past the five-second pacing, so that only the earlier failure could keep the
    // next save from going up.
    MyFramework::MyTime::time = MyFramework::MyTime::time + 10.0f;
    // The content is the same as in the failed save. If a failed upload were remembered as sent,
    // this save would look unchanged and be skipped.
    Cloud::SaveCreature(Bytes{4, 4}, -3, true);
    Drain();
    EXPECT_EQ(ServerRecord("Creature.Singleplayer.-3"), (Bytes{4, 4}));
    EXPECT_EQ(Cloud::LoadCreature(-3, true), (Bytes{4, 4}));
}

TEST_F(CloudSync, ADeleteMadeWhileSyncIsOffStaysPendingAndWinsOverQueuedUploads) {
    ASSERT_EQ(SwitchOn(), Result::Already);
    Cloud::SaveCreature(Bytes{5}, 12, true);
    Drain();
    // The record must be on the host first, or its absence at the end would prove nothing about
    // the delete.
    ASSERT_EQ(ServerRecord("Creature.Singleplayer.12"), Bytes{5});
    MyFramework::MyTime::time = MyFramework::MyTime::time + 10.0f;
    Cloud::SaveCreature(Bytes{6}, 12, true);  // queued, then the delete comes first
    Cloud::CloudSaveTurn(false, false, nullptr, {});
    Cloud::DeleteCreature(12, true);
    Restart();  // the pending delete is in the mirror document, across runs
    Cloud::Reset();
    ASSERT_EQ(SwitchOn(false), Result::Already);
    Drain();
    EXPECT_FALSE(ServerRecord("Creature.Singleplayer.12")) << "deleted, not revived";
    EXPECT_EQ(Cloud::QueuedCount(), 0U);
}

TEST_F(CloudSync, ARestoreBringsTheCreaturesOfOneInstallIntoAnother) {
    // Install A: sync on, a library creature saved.
    ASSERT_EQ(SwitchOn(), Result::Already);
    Creature creature = Creature::GetSimpleCreature(-41, false);
    creature.SetName("Облачко");
    creature.statistic.lastTime = SavesManager::ColculateData();
    SavesManager::SaveCreatue(creature, -41);
    // The ledger goes up along with the creature because B's start-up read compares ledgers to
    // decide on a restore.
    SavesManager::mainData().lastOpenTime = 5000;
    SavesManager::mainData().SaveToCloud();
    Drain();
    ASSERT_TRUE(ServerRecord("Creature.Singleplayer.-41"));

    // Install B: another data folder on the same account.
    MyPlayerPrefs::Close();
    const auto folderB = storage_test::ScratchFolder("prefs-b");
    MyPlayerPrefs::Configure(storage_test::FastSettings(folderB, "301"));
    MyPlayerPrefs::Load();
    // What A left in memory is dropped too; otherwise its creature could pass for a restored one.
    SavesManager::ForgetState();
    SavesManager::SetTypeGame(SavesManager::SingleGameSave);
    // Only the client side starts over. The account folder and the host stay, so B signs in as the
    // same player and finds A's records.
    Cloud::Reset();
    CloudSave::Close();
    ASSERT_TRUE(CloudSave::StartClient());
    // B starts without creatures, so the one found after the restore can only have come from the
    // cloud.
    EXPECT_TRUE(SavesManager::GetAllCreature(1).empty());
    ASSERT_EQ(SwitchOn(false), Result::NeedRestore);
    std::optional<Cloud::RestoreSaveResult> restored;
    Cloud::RestoreSaveFromCloud(SavesManager::mainData(), {},
                                [&](Cloud::RestoreSaveResult result, const MainData&) { restored = result; });
    ASSERT_TRUE(cloud_test::PumpUntil([&] { return restored.has_value(); }));
    EXPECT_EQ(*restored, Cloud::RestoreSaveResult::Complite);
    const auto creatures = SavesManager::GetAllCreature(1);
    ASSERT_EQ(creatures.size(), 1U);
    EXPECT_EQ(creatures[0].planet, -41);
    EXPECT_EQ(creatures[0].name(), "Облачко");
    EXPECT_TRUE(MyPlayerPrefs::HasKeyFromFile(SavesManager::KeyOf(-41))) << "written into B's slot";
    // The store is closed before its folder is removed. The error code overload keeps a failed
    // removal from throwing out of the test.
    MyPlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folderB, ignored);
}

}  // namespace
}  // namespace vantrel
