// The cloud role as its own process, killed with -9 in the middle of 200 uploads. On SQLite the
// host has lost nothing it acknowledged, and after a restart on the same data folder it serves
// those records. Two hosts on one PostgreSQL (127.0.0.1 and 127.0.0.2): when the first dies the
// client falls over to the second, which reads back every record either of them acknowledged.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <unistd.h>

#include "cloud_host.h"
#include "platform/database/sql_connection.h"
#include "server/store/server_store.h"
#include "storage/cloud/cloud_save.h"
#include "storage/scratch_store.h"
#include "support/child_process.h"

namespace {

using MyFramework::Network::CloudSave;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

constexpr int kUploads = 200;
// Well below kUploads, so about two thirds of the uploads are still to come when the host dies.
constexpr int kKillAfter = 60;  // acknowledgements before the first host dies
const std::string kPlayer = "gpg_killed_host";

std::string ServerPath() { return test_support::BuildDir() + "/vantrel-server"; }

// Starts a host and returns once it prints that the cloud role is listening, so a caller can send
// at once. Without a database the host keeps its store in the data folder. If the line does not
// come, the test is marked failed but the process is still returned, so callers can dereference
// the result.
std::unique_ptr<test_support::ChildProcess> StartCloudHost(const std::string& dataDir, std::uint16_t port,
                                                           const std::string& bind = "127.0.0.1",
                                                           const std::string& database = "") {
    std::vector<std::string> arguments{"--data-dir",         dataDir,  "--role", "cloud", "--cloud-port",
                                       std::to_string(port), "--bind", bind};
    if (!database.empty()) {
        arguments.emplace_back("--database");
        arguments.push_back(database);
    }
    auto process = std::make_unique<test_support::ChildProcess>(ServerPath(), arguments);
    // The 20 s limit applies to each line read, not to the start as a whole.
    for (auto line = process->ReadLine(20s); line; line = process->ReadLine(20s)) {
        if (line->find("cloud on") != std::string::npos) return process;
    }
    ADD_FAILURE() << "the cloud host on " << bind << " did not start: " << process->Errors();
    return process;
}

// Size and content both follow from the number, so a mixed-up record shows: upload 73 is 20 + 23 =
// 43 bytes, each 73. The numbers stay below 200 and fit in a byte, so no two uploads have equal
// content.
Bytes RecordOf(int i) { return Bytes(static_cast<std::size_t>(20 + i % 50), static_cast<std::uint8_t>(i)); }
std::string NameOf(int i) { return "Creature.Singleplayer." + std::to_string(i); }

/// Sends the 200 uploads at about 40 a second (below the host's cap per sender), kills `victim`
/// with -9 after `kKillAfter` acknowledgements, and waits until every upload has settled.
/// Returns upload -> acknowledged.
std::map<int, bool> UploadAndKill(test_support::ChildProcess& victim) {
    // Callbacks refer to these locals and can run long after the loop, which is why the function
    // waits for all uploads before it returns. An upload missing from the map is still under way.
    std::map<int, bool> settled;
    int acknowledged = 0;
    bool killed = false;
    for (int i = 0; i < kUploads; ++i) {
        CloudSave::SendToCloud(
            kPlayer, NameOf(i), RecordOf(i),
            [&settled, &acknowledged, i] {
                settled[i] = true;
                ++acknowledged;
            },
            [&settled, i] { settled[i] = false; });
        // The condition is never true, so this pumps callbacks for five rounds of 5 ms. That gives
        // at least 25 ms per upload, hence about 40 a second.
        cloud_test::PumpUntil([] { return false; }, 5);
        // Tested after the pump, where the acknowledgements are counted; the flag lets the signal
        // go out only once.
        if (!killed && acknowledged >= kKillAfter) {
            victim.Signal(SIGKILL);
            killed = true;
        }
    }
    // 6000 rounds of 5 ms are at least 30 s, time for uploads the dead host never answered to be
    // given up or taken over by another.
    EXPECT_TRUE(cloud_test::PumpUntil([&] { return settled.size() == static_cast<std::size_t>(kUploads); }, 6000))
        << settled.size() << " of " << kUploads << " uploads settled";
    EXPECT_TRUE(killed) << "the host was to die in the middle";
    // Waits for the process to be gone, since callers then open its store or reuse its port.
    victim.Wait(5s);
    return settled;
}

class CloudProcess : public storage_test::ScratchStore {};

TEST_F(CloudProcess, AHostKilledDuringUploadsLosesNothingItAcknowledged) {
    test_support::ScratchDir data;
    // One port serves both the first host and the restarted one, so the client's server list stays
    // valid.
    const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
    auto host = StartCloudHost(data.Path(), port);
    MyFramework::MyCorutine::Init();
    CloudSave::SetServers({platform::UdpAddress::Loopback(port)});
    CloudSave::SetSecret(Bytes(32, 3));
    ASSERT_TRUE(CloudSave::StartClient());

    const auto settled = UploadAndKill(*host);
    const auto acknowledged = std::count_if(settled.begin(), settled.end(), [](const auto& entry) { return entry.second; });
    // If all 200 had been acknowledged, the kill would have come too late and the test would prove
    // nothing.
    EXPECT_LT(acknowledged, kUploads);
    RecordProperty("acknowledged", static_cast<int>(acknowledged));
    CloudSave::Close();

    // Every acknowledged record is in the store the host left behind.
    std::string error;
    {
        auto store = ::server::OpenServerStore(data.Path() + "/server.db", error);
        ASSERT_TRUE(store) << error;
        // The store is keyed by the raw bytes of the player id, the client by the string.
        const Bytes id(kPlayer.begin(), kPlayer.end());
        for (const auto& [i, ok] : settled) {
            // An upload without an acknowledgement may be stored or not: the host can die between
            // the commit and the reply. Only acknowledged ones carry a promise.
            if (!ok) continue;
            const auto record = store->GetCloudRecord(id, NameOf(i));
            ASSERT_TRUE(record) << NameOf(i) << " was acknowledged and is lost";
            EXPECT_EQ(record->data, RecordOf(i));
        }
    }

    // A restarted host serves them.
    host = StartCloudHost(data.Path(), port);
    ASSERT_TRUE(CloudSave::StartClient());
    // Takes the lowest acknowledged number as a sample, so this needs at least one
    // acknowledgement.
    const int probe = std::find_if(settled.begin(), settled.end(), [](const auto& entry) { return entry.second; })->first;
    // Empty means no answer yet. A reply without a record becomes empty bytes, which ends the wait
    // and then fails the comparison, since no record is shorter than 20 bytes.
    std::optional<Bytes> answer;
    std::mutex lock;
    CloudSave::GetFromCloud(kPlayer, NameOf(probe), [&](CloudSave::CloudSaveStatus, std::optional<Bytes> bytes) {
        std::lock_guard guard(lock);
        answer = bytes.value_or(Bytes{});
    });
    ASSERT_TRUE(cloud_test::PumpUntil([&] {
        std::lock_guard guard(lock);
        return answer.has_value();
    }));
    EXPECT_EQ(*answer, RecordOf(probe));
    CloudSave::Close();
}

TEST_F(CloudProcess, TwoHostsOnOnePostgresqlLoseNothingWhenOneIsKilled) {
    const char* base = std::getenv("VANTREL_TEST_POSTGRES");
    if (base == nullptr || *base == '\0') GTEST_SKIP() << "PostgreSQL is not running here (./test starts one)";
    // The process id keeps runs at the same time apart; the drop before the create clears what an
    // earlier run with the same id left behind.
    const std::string schema = "two_cloud_hosts_" + std::to_string(getpid());
    auto admin = platform::OpenPostgresConnection(base);
    admin->Run("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
    admin->Run("CREATE SCHEMA " + schema);
    // Appends a connection option with & if the address already has a query, otherwise with ?. %3D
    // is an escaped equals sign, so the option sets search_path to the scratch schema and both
    // hosts work on the tables there.
    const std::string url = std::string(base) + (std::string(base).find('?') == std::string::npos ? "?" : "&") +
                            "options=-csearch_path%3D" + schema;

    test_support::ScratchDir firstData;
    test_support::ScratchDir secondData;
    // The hosts can share a port number because each binds its own loopback address.
    const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
    // Each host has its own data folder, so the database is the only place where they can meet.
    auto first = StartCloudHost(firstData.Path(), port, "127.0.0.1", url);
    auto second = StartCloudHost(secondData.Path(), port, "127.0.0.2", url);
    const auto firstAddress = *platform::UdpAddress::Parse("127.0.0.1", port);
    const auto secondAddress = *platform::UdpAddress::Parse("127.0.0.2", port);
    MyFramework::MyCorutine::Init();
    CloudSave::SetServers({firstAddress, secondAddress});
    CloudSave::SetSecret(Bytes(32, 4));
    ASSERT_TRUE(CloudSave::StartClient());

    const auto settled = UploadAndKill(*first);
    // The kill comes at 60 or a few more, as one pump can deliver several acknowledgements. The
    // margin of 20 below keeps such stragglers from passing for a takeover.
    const auto acknowledged = std::count_if(settled.begin(), settled.end(), [](const auto& entry) { return entry.second; });
    // The second host took the uploads over: more were acknowledged than before the kill.
    EXPECT_GT(acknowledged, kKillAfter + 20);
    RecordProperty("acknowledged", static_cast<int>(acknowledged));
    CloudSave::Close();

    // The surviving host, asked alone, returns every acknowledged record with its bytes.
    CloudSave::SetServers({secondAddress});
    ASSERT_TRUE(CloudSave::StartClient());
    std::optional<std::vector<CloudSave::Data>> all;
    // A separate flag, because the answer itself may hold no list; the wait then still ends and
    // the check on the list fails.
    bool answered = false;
    std::mutex lock;
    CloudSave::GetAllDataCloud(kPlayer, [&](CloudSave::CloudSaveStatus status, std::optional<std::vector<CloudSave::Data>> data) {
        std::lock_guard guard(lock);
        EXPECT_EQ(status, CloudSave::CloudSaveStatus::Correct);
        all = std::move(data);
        answered = true;
    });
    ASSERT_TRUE(cloud_test::PumpUntil([&] {
        std::lock_guard guard(lock);
        return answered;
    }));
    CloudSave::Close();
    ASSERT_TRUE(all);
    std::map<std::string, Bytes> stored;
    // Looked up by name, so the order in which the host lists its records does not matter.
    for (auto& record : *all) stored[record.name] = std::move(record.data);
    for (const auto& [i, ok] : settled) {
        if (!ok) continue;
        const auto found = stored.find(NameOf(i));
        ASSERT_NE(found, stored.end()) << NameOf(i) << " was acknowledged and the other host does not have it";
        EXPECT_EQ(found->second, RecordOf(i)) << NameOf(i);
    }
    // The host is let go before its tables are dropped.
    second.reset();
    admin->Run("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
}

}  // namespace
