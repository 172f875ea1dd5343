// The cloud role against the game's own cloud-save client on loopback: records kept per player
// and name in a real store, the id and secret pair checked, the caps, and nothing acknowledged
// that was not committed.
#include "server/cloud/cloud_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "cloud_host.h"
#include "framework/core/my_corutine.h"
#include "storage/cloud/cloud_messages.h"
#include "storage/cloud/cloud_save.h"
#include "storage/scratch_store.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

using MyFramework::Network::CloudSave;
using MyFramework::Network::ReliableUdpClient;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

using cloud_test::PumpUntil;

/// A cloud host in this process: the request transport on a free port and the service over an
/// SQLite store; the client is the game's `CloudSave` with prefs in a scratch folder.
class CloudRole : public storage_test::ScratchStore {
protected:
    // The order matters: the service needs the store and the transport, the callback is in place
    // before the transport starts taking messages, and the port is read only after Start, when the
    // client can be pointed at it.
    void SetUp() override {
        ScratchStore::SetUp();
        MyFramework::MyCorutine::Init();
        std::string error;
        store = ::server::OpenServerStore(data.Path() + "/server.db", error);
        ASSERT_TRUE(store) << error;
        ReliableUdpClient::Options options;
        options.isServer = true;
        transport = std::make_unique<ReliableUdpClient>(options);
        CloudService::Limits limits = CloudService::DefaultLimits();
        // Small caps let a test cross them with a few bytes and four records.
        limits.maxRecordBytes = 64;
        limits.maxRecordsPerPlayer = 3;
        service = std::make_unique<CloudService>(*transport, *store, nullptr, limits);
        transport->SetGetWithoutConnectionReliableDataCallback(
            [this](std::span<const std::uint8_t> payload, const ReliableUdpClient::Address& sender,
                   const ReliableUdpClient::ConnectionPtr&) { service->Handle(payload, sender); });
        transport->Start();
        CloudSave::SetServers({platform::UdpAddress::Loopback(transport->Port())});
        CloudSave::SetSecret(Bytes(32, 7));
        ASSERT_TRUE(CloudSave::StartClient());
    }
    // The client stops first, then the transport whose callback calls the service; the members go
    // only afterwards.
    void TearDown() override {
        CloudSave::Close();
        transport->Close();
        ScratchStore::TearDown();
    }

    /// A store request's outcome: true acknowledged, false given up.
    bool Store(const std::string& player, const std::string& name, const Bytes& data) {
        // Stays empty until one of the two callbacks has run, so a refusal and a missing answer
        // can be told apart. A missing answer fails the test and counts as false.
        std::optional<bool> outcome;
        CloudSave::SendToCloud(
            player, name, data, [&] { outcome = true; }, [&] { outcome = false; });
        EXPECT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }
    // Turns the asynchronous get into a blocking call. The status tells whether the request worked
    // and the optional whether there was a record, so an absent record is Correct with no bytes.
    std::pair<CloudSave::CloudSaveStatus, std::optional<Bytes>> Get(const std::string& player, const std::string& name) {
        std::optional<std::pair<CloudSave::CloudSaveStatus, std::optional<Bytes>>> result;
        std::mutex lock;
        CloudSave::GetFromCloud(player, name, [&](CloudSave::CloudSaveStatus status, std::optional<Bytes> bytes) {
            std::lock_guard guard(lock);
            result.emplace(status, std::move(bytes));
        });
        // With the default of 4000 rounds of 5 ms, the wait lasts at least 20 s before the test
        // fails.
        EXPECT_TRUE(PumpUntil([&] {
            std::lock_guard guard(lock);
            return result.has_value();
        }));
        std::lock_guard guard(lock);
        // Used only when no answer came, so that the caller gets an Error instead of reading an
        // empty optional.
        return result.value_or(std::pair{CloudSave::CloudSaveStatus::Error, std::nullopt});
    }

    // Members are destroyed in reverse order: the service before the transport and store it refers
    // to, and the folder last, after the store in it.
    test_support::ScratchDir data;
    std::unique_ptr<::server::ServerStore> store;
    std::unique_ptr<ReliableUdpClient> transport;
    std::unique_ptr<CloudService> service;
};

TEST_F(CloudRole, RecordsAreStoredReadListedAndDeletedPerPlayer) {
    const Bytes ledger = {1, 2, 3, 4};
    ASSERT_TRUE(Store("gpg_a", "MainData", ledger));
    EXPECT_EQ(CloudSave::MirrorValue("gpg_a", "MainData"), ledger) << "acknowledged bytes reach the mirror";
    ASSERT_TRUE(Store("gpg_a", "Creature.Singleplayer.-4", {9}));
    // Committed before the acknowledgement: the store holds both now.
    EXPECT_EQ(store->GetCloudRecord(Bytes{'g', 'p', 'g', '_', 'a'}, "MainData")->data, ledger);

    auto got = Get("gpg_a", "MainData");
    EXPECT_EQ(got.first, CloudSave::CloudSaveStatus::Correct);
    EXPECT_EQ(got.second, ledger);
    got = Get("gpg_a", "Creature.Multiplayer.5");
    EXPECT_EQ(got.first, CloudSave::CloudSaveStatus::Correct) << "an absent record is no error";
    EXPECT_FALSE(got.second);

    std::optional<std::vector<CloudSave::Data>> all;
    std::mutex lock;
    CloudSave::GetAllDataCloud("gpg_a",
                               [&](CloudSave::CloudSaveStatus status, std::optional<std::vector<CloudSave::Data>> records) {
                                   std::lock_guard guard(lock);
                                   EXPECT_EQ(status, CloudSave::CloudSaveStatus::Correct);
                                   // No list becomes an empty one, so the wait ends and the size
                                   // check reports the failure.
                                   all = records.value_or(std::vector<CloudSave::Data>{});
                               });
    ASSERT_TRUE(PumpUntil([&] {
        std::lock_guard guard(lock);
        return all.has_value();
    }));
    ASSERT_EQ(all->size(), 2U);
    // The list comes in name order, not in the order of storing: "Creature..." stands before
    // "MainData" although it was stored second.
    EXPECT_EQ((*all)[0].name, "Creature.Singleplayer.-4");
    EXPECT_EQ((*all)[1].data, ledger);

    bool deleted = false;
    CloudSave::DeleteFromCloud("gpg_a", "MainData", [&] { deleted = true; });
    ASSERT_TRUE(PumpUntil([&] { return deleted; }));
    // A delete must clear both places: the client's mirror here, and the host's record in the next
    // check.
    EXPECT_TRUE(CloudSave::MirrorValue("gpg_a", "MainData").empty());
    EXPECT_FALSE(Get("gpg_a", "MainData").second);
}

TEST_F(CloudRole, AnotherSecretNamesNoRecordAndRefusedRequestsAreNeverAcknowledged) {
    // The first store ties the player id to the secret in use, the one from SetUp.
    ASSERT_TRUE(Store("gpg_owner", "MainData", {1}));
    CloudSave::SetSecret(Bytes(32, 8));  // the same id with someone else's secret
    // The refusal reaches the client as a store given up, not as an acknowledgement.
    EXPECT_FALSE(Store("gpg_owner", "MainData", {2}));
    EXPECT_EQ(CloudSave::MirrorValue("gpg_owner", "MainData"), Bytes{1}) << "a refused store leaves the mirror";
    EXPECT_EQ(Get("gpg_owner", "MainData").first, CloudSave::CloudSaveStatus::Error);
    // Read straight from the store, past the client: the record still holds the owner's byte.
    EXPECT_EQ(store->GetCloudRecord(Bytes{'g', 'p', 'g', '_', 'o', 'w', 'n', 'e', 'r'}, "MainData")->data, Bytes{1});
}

TEST_F(CloudRole, NamesBytesAndRecordCountsOutsideTheCapsAreRefused) {
    // The number has a leading zero; "Creature.Singleplayer.1" is accepted below.
    EXPECT_FALSE(Store("gpg_b", "Creature.Singleplayer.01", {1})) << "not a name the game makes";
    EXPECT_FALSE(Store("gpg_b", "MainData", Bytes(65, 1))) << "above the byte cap";
    // Exactly 64 bytes is still allowed; 65 in the check before was one too many. This is also the
    // first of the three records that fill the cap.
    ASSERT_TRUE(Store("gpg_b", "MainData", Bytes(64, 1)));
    ASSERT_TRUE(Store("gpg_b", "Creature.Singleplayer.1", {1}));
    ASSERT_TRUE(Store("gpg_b", "Creature.Singleplayer.2", {1}));
    EXPECT_FALSE(Store("gpg_b", "Creature.Singleplayer.3", {1})) << "a fourth record past the cap of three";
    // Replacing adds no record, so the count stays at three and the full cap does not stand in the
    // way.
    EXPECT_TRUE(Store("gpg_b", "Creature.Singleplayer.2", {2})) << "a known record is still replaced";
}

TEST_F(CloudRole, RepliesCountOnlyFromTheConfiguredServers) {
    // A get whose reply comes from elsewhere first: that one is dropped, the server's answers.
    ASSERT_TRUE(Store("gpg_c", "MainData", {5}));
    std::optional<Bytes> answer;
    std::mutex lock;
    CloudSave::GetFromCloud("gpg_c", "MainData", [&](CloudSave::CloudSaveStatus, std::optional<Bytes> bytes) {
        std::lock_guard guard(lock);
        answer = bytes.value_or(Bytes{});
    });
    const auto spoofed = MyFramework::Network::CloudMessages::DataReply(1, Bytes{6, 6, 6});  // the id of that get
    // Handed directly to the client with port 1 as its sender, which is not the configured server.
    // Had it been accepted, the answer would be {6, 6, 6} and not the stored {5}.
    CloudSave::GetDataFromServer(spoofed, platform::UdpAddress::Loopback(1));
    ASSERT_TRUE(PumpUntil([&] {
        std::lock_guard guard(lock);
        return answer.has_value();
    }));
    EXPECT_EQ(*answer, Bytes{5});
}

}  // namespace
}  // namespace vantrel::server

namespace vantrel::server {
namespace {

TEST(CloudSaveAgainstAScriptedPeer, AGetAcknowledgedButNeverAnsweredFailsAfterTenSeconds) {
    // The peer acknowledges every message (the transport does) and answers none.
    ReliableUdpClient peer({true, 0, std::nullopt, nullptr});
    peer.SetGetWithoutConnectionReliableDataCallback(
        [](std::span<const std::uint8_t>, const ReliableUdpClient::Address&, const ReliableUdpClient::ConnectionPtr&) {});
    peer.Start();
    MyFramework::MyCorutine::Init();
    // A clock moved by hand lets the ten seconds pass without sleeping through them.
    MyFramework::Network::ManualNetClock clock;
    CloudSave::SetClock(&clock);
    CloudSave::SetServers({platform::UdpAddress::Loopback(peer.Port())});
    ASSERT_TRUE(CloudSave::StartClient());
    std::optional<CloudSave::CloudSaveStatus> outcome;
    std::mutex lock;
    CloudSave::GetFromCloud("gpg_x", "MainData", [&](CloudSave::CloudSaveStatus status, std::optional<Bytes>) {
        std::lock_guard guard(lock);
        outcome = status;
    });
    auto settled = [&] {
        std::lock_guard guard(lock);
        return outcome.has_value();
    };
    // Sent on a tick of the transport and found acknowledged on the next; nine seconds on, still
    // waiting.
    for (int tick = 0; tick < 2; ++tick) {
        // The clock jump makes a transport tick due, and the 60 rounds of 5 ms give its thread
        // real time to act on it.
        clock.Advance(600);
        PumpUntil([] { return false; }, 60);
    }
    // The clock is now 1200 + 9000 = 10200 ms past the call and the get is still open, so the ten
    // seconds do not run from the call itself.
    clock.Advance(9000);
    CloudSave::ExpireUnanswered();
    EXPECT_FALSE(settled());
    // Two more seconds put the wait past ten seconds from the acknowledgement. The outcome is
    // checked without pumping the queue, so it must be there when ExpireUnanswered returns.
    clock.Advance(2000);
    CloudSave::ExpireUnanswered();
    ASSERT_TRUE(settled());
    EXPECT_EQ(*outcome, CloudSave::CloudSaveStatus::Error);
    CloudSave::Close();
    // The clock is a local, so the client is closed and then taken off it before the test ends.
    CloudSave::SetClock(nullptr);
    peer.Close();
}

}  // namespace
}  // namespace vantrel::server
