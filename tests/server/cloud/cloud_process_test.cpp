// The cloud role as its own process: killed with -9 in the middle of 200 uploads, it has lost
// nothing it acknowledged, and after a restart on the same data folder it serves those records.
#include <gtest/gtest.h>

#include <csignal>
#include <map>

#include "cloud_host.h"
#include "server/store/server_store.h"
#include "storage/cloud/cloud_save.h"
#include "storage/scratch_store.h"
#include "support/child_process.h"

namespace {

using MyFramework::Network::CloudSave;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

constexpr int kUploads = 200;
const std::string kPlayer = "gpg_killed_host";

std::string ServerPath() { return test_support::BuildDir() + "/vantrel-server"; }

std::unique_ptr<test_support::ChildProcess> StartCloudHost(const std::string& dataDir, std::uint16_t port) {
    auto process = std::make_unique<test_support::ChildProcess>(
        ServerPath(), std::vector<std::string>{"--data-dir", dataDir, "--role", "cloud", "--cloud-port", std::to_string(port)});
    for (auto line = process->ReadLine(10s); line; line = process->ReadLine(10s)) {
        if (line->find("cloud on") != std::string::npos) return process;
    }
    ADD_FAILURE() << "the cloud host did not start: " << process->Errors();
    return process;
}

Bytes RecordOf(int i) { return Bytes(static_cast<std::size_t>(20 + i % 50), static_cast<std::uint8_t>(i)); }
std::string NameOf(int i) { return "Creature.Singleplayer." + std::to_string(i); }

class CloudProcess : public storage_test::ScratchStore {};

TEST_F(CloudProcess, AHostKilledDuringUploadsLosesNothingItAcknowledged) {
    test_support::ScratchDir data;
    const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
    auto host = StartCloudHost(data.Path(), port);
    MyFramework::MyCorutine::Init();
    CloudSave::SetServers({platform::UdpAddress::Loopback(port)});
    CloudSave::SetSecret(Bytes(32, 3));
    ASSERT_TRUE(CloudSave::StartClient());

    std::map<int, bool> settled;  // true: acknowledged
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
        // About 40 requests a second, below the host's cap per sender.
        cloud_test::PumpUntil([] { return false; }, 5);
        if (!killed && acknowledged >= 60) {
            host->Signal(SIGKILL);
            killed = true;
        }
    }
    ASSERT_TRUE(cloud_test::PumpUntil([&] { return settled.size() == static_cast<std::size_t>(kUploads); }, 3000));
    ASSERT_TRUE(killed) << "the host was to die in the middle";
    EXPECT_LT(acknowledged, kUploads);
    host->Wait(5s);
    CloudSave::Close();

    // Every acknowledged record is in the store the host left behind.
    std::string error;
    {
        auto store = ::server::OpenServerStore(data.Path() + "/server.db", error);
        ASSERT_TRUE(store) << error;
        const Bytes id(kPlayer.begin(), kPlayer.end());
        for (const auto& [i, ok] : settled) {
            if (!ok) continue;
            const auto record = store->GetCloudRecord(id, NameOf(i));
            ASSERT_TRUE(record) << NameOf(i) << " was acknowledged and is lost";
            EXPECT_EQ(record->data, RecordOf(i));
        }
    }

    // A restarted host serves them.
    host = StartCloudHost(data.Path(), port);
    ASSERT_TRUE(CloudSave::StartClient());
    const int probe = std::find_if(settled.begin(), settled.end(), [](const auto& entry) { return entry.second; })->first;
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

}  // namespace
