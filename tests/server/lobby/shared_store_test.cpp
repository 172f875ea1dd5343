// Two lobby hosts as processes on loopback sharing one PostgreSQL: one player visits each in
// turn with the game's own client session, and both answer from the one record they share.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <list>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/session_templates.h"
#include "net/session/client.h"
#include "platform/database/sql_connection.h"
#include "server/store/ledger_merge.h"
#include "server/store/server_store.h"
#include "storage/saves/account_ledger.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;
using multiplayer::LobbyManager;
using MyFramework::Network::Client;

class SharedStore : public testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("VANTREL_TEST_POSTGRES");
        if (base == nullptr || *base == '\0') GTEST_SKIP() << "PostgreSQL is not running here (./test starts one)";
        schema_ = "two_hosts_" + std::to_string(getpid());
        admin_ = platform::OpenPostgresConnection(base);
        admin_->Run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
        admin_->Run("CREATE SCHEMA " + schema_);
        const std::string url(base);
        url_ = url + (url.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
        runtime.Time().SetFrameCap(60.0);
        player.userId = {'t', 'w', 'o'};
        player.secret.fill(5);
        LobbyManager::localUserId = player.userId;
    }
    void TearDown() override {
        runtime.GetWorld().DestroyAll();
        hosts_.clear();
        if (admin_) admin_->Run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    }

    /// Starts a lobby host on the shared database; returns its port.
    std::uint16_t StartHost() {
        const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
        auto& data = folders_.emplace_back();
        auto& host = hosts_.emplace_back(test_support::BuildDir() + "/vantrel-server",
                                         std::vector<std::string>{"--data-dir", data.Path(), "--port", std::to_string(port),
                                                                  "--role", "lobby", "--database", url_});
        const auto line = host.ReadLine(20s);
        EXPECT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
        return port;
    }

    /// Connects to the host on `port` as `who`; true once the lobby object is there.
    bool Visit(std::uint16_t port, const multiplayer::ConnectData& who) {
        runtime.GetWorld().DestroyAll();
        ended.reset();
        auto& client = runtime.GetWorld().CreateObject("Lobby client").AddComponent<Client>();
        client.networkObjects = multiplayer::LobbySessionTemplates(runtime.GetWorld());
        const auto bytes = who.ToBytes();
        client.SetConnectDataSource([bytes] { return bytes; });
        client.SetDisconnectCallback([this](std::uint8_t t1, std::uint8_t t2) { ended = std::pair{t1, t2}; });
        client.StartConnect("127.0.0.1", port);
        return FramesUntil([&] { return LobbyManager::lobbyManager != nullptr || ended.has_value(); }) &&
               LobbyManager::lobbyManager != nullptr;
    }

    /// Hands the host the client's ledger and waits for its answer (the flags it sends back).
    bool SendLedger(const MainData& ledger, bool expectModerator) {
        LobbyManager::moderatorOnLocal = !expectModerator;
        LobbyManager::lobbyManager->SendFunction(LobbyManager::kPlayerData, MyFramework::Network::SendFunctionType::Send,
                                                 {ledger.ToBytes(), std::int32_t{0}, false, false, player.userId});
        return FramesUntil([&] { return LobbyManager::moderatorOnLocal == expectModerator; });
    }

    MainData StoredLedger() {
        std::string error;
        auto store = ::server::OpenServerStore(url_, error);
        EXPECT_TRUE(store) << error;
        const auto state = store->GetLedger(player.userId);
        EXPECT_TRUE(state);
        const auto ledger = state ? ::server::ReadLedgerBlock(state->block) : std::nullopt;
        EXPECT_TRUE(ledger) << "the stored block reads as a ledger";
        return ledger.value_or(MainData());
    }

    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            runtime.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    std::string url_;
    multiplayer::ConnectData player;
    std::optional<std::pair<std::uint8_t, std::uint8_t>> ended;
    engine::ManualClock clock;
    engine::Runtime runtime{clock};

private:
    std::string schema_;
    std::unique_ptr<platform::SqlConnection> admin_;
    std::list<test_support::ScratchDir> folders_;
    std::list<test_support::ChildProcess> hosts_;
};

TEST_F(SharedStore, OnePlayersLedgerIsOneRecordOnBothHosts) {
    const std::uint16_t first = StartHost();
    const std::uint16_t second = StartHost();

    MainData claimed;
    claimed.bd = 120;
    claimed.totalMaxDNKMulti = 900;  // only the servers raise this one
    claimed.totalFromAdmin = 50;
    ASSERT_TRUE(Visit(first, player));
    ASSERT_TRUE(SendLedger(claimed, false));
    MainData held = StoredLedger();
    EXPECT_EQ(held.bd, 120);
    EXPECT_EQ(held.totalMaxDNKMulti, 0) << "a first contact starts the server's totals at zero";
    EXPECT_EQ(held.totalFromAdmin, 0);

    // Made a moderator on the shared record (by whatever host): the other host answers so.
    {
        std::string error;
        auto store = ::server::OpenServerStore(url_, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->SetFlags(player.userId, ::server::kModerator));
    }
    claimed.bd = 150;
    ASSERT_TRUE(Visit(second, player)) << "the second host knows the id and its secret";
    ASSERT_TRUE(SendLedger(claimed, true));
    held = StoredLedger();
    EXPECT_EQ(held.bd, 150) << "the client's own fields come from its latest copy";
    EXPECT_EQ(held.totalMaxDNKMulti, 0) << "the claim did not grow the held total on the second host either";
    EXPECT_EQ(held.totalFromAdmin, 0);

    // Back on the first host nothing of the second visit is lost.
    claimed.bd = 151;
    ASSERT_TRUE(Visit(first, player));
    ASSERT_TRUE(SendLedger(claimed, true));
    EXPECT_EQ(StoredLedger().bd, 151);

    multiplayer::ConnectData impostor = player;
    impostor.secret.fill(6);
    EXPECT_FALSE(Visit(second, impostor));
    ASSERT_TRUE(ended);
    EXPECT_EQ(*ended, (std::pair<std::uint8_t, std::uint8_t>{6, 1})) << "the id was registered on the first host";
}

}  // namespace
}  // namespace vantrel::server
