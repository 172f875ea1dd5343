// Two lobby hosts as processes on loopback sharing one PostgreSQL: one player visits each in
// turn with the game's own client session, and both answer from the one record they share.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
#include "storage/prefs/player_prefs.h"
#include "storage/saves/account_ledger.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;
using multiplayer::LobbyManager;
using MyFramework::Network::Client;

// The hosts run as child processes and the client runs in this process's world, so the hosts have
// no memory in common and can agree only through the database. A schema per test process keeps
// runs on the same PostgreSQL apart.
class SharedStore : public testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("VANTREL_TEST_POSTGRES");
        // A skip here passes over the test body, but TearDown still runs; that is why it checks
        // admin_ and folder_ before using them.
        if (base == nullptr || *base == '\0') GTEST_SKIP() << "PostgreSQL is not running here (./test starts one)";
        schema_ = "two_hosts_" + std::to_string(getpid());
        admin_ = platform::OpenPostgresConnection(base);
        // Process ids are reused, so a run that ended early may have left a schema of the same
        // name behind.
        admin_->Run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
        admin_->Run("CREATE SCHEMA " + schema_);
        const std::string url(base);
        // Puts the schema into the connection URL, so whoever connects with it works there without
        // naming it. %3D is an encoded equals sign: for process 123 the option reads
        // -csearch_path=two_hosts_123. It is joined with "&" when the base URL already has a
        // query, otherwise with "?".
        url_ = url + (url.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
        runtime.Time().SetFrameCap(60.0);
        folder_ = storage_test::ScratchFolder("two-hosts");
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder_));
        MyFramework::MyPlayerPrefs::Load();
        player.userId = {'t', 'w', 'o'};
        player.secret.fill(5);
        LobbyManager::localUserId = player.userId;
    }
    void TearDown() override {
        // The client goes first, then the hosts, and the schema they were using is dropped after
        // that.
        runtime.GetWorld().DestroyAll();
        hosts_.clear();
        if (admin_) admin_->Run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
        if (!folder_.empty()) {
            MyFramework::MyPlayerPrefs::Close();
            std::filesystem::remove_all(folder_);
        }
    }

    /// Starts a lobby host on the shared database; returns its port.
    std::uint16_t StartHost() {
        const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
        // Each host gets a data folder of its own, so anything the two agree on must have come
        // through the database.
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
        // Ends the previous visit and forgets how it ended, so `ended` speaks for this visit
        // alone.
        runtime.GetWorld().DestroyAll();
        ended.reset();
        auto& client = runtime.GetWorld().CreateObject("Lobby client").AddComponent<Client>();
        client.networkObjects = multiplayer::LobbySessionTemplates(runtime.GetWorld());
        const auto bytes = who.ToBytes();
        client.SetConnectDataSource([bytes] { return bytes; });
        client.SetDisconnectCallback([this](std::uint8_t t1, std::uint8_t t2) { ended = std::pair{t1, t2}; });
        client.StartConnect("127.0.0.1", port);
        // Waits for either outcome, so a refused player gets false as soon as the disconnect
        // arrives instead of after the whole frame limit.
        return FramesUntil([&] { return LobbyManager::lobbyManager != nullptr || ended.has_value(); }) &&
               LobbyManager::lobbyManager != nullptr;
    }

    /// Visits the host as the game does: the lobby object hands the host the stored ledger, and
    /// the game adopts the host's answer (seen by the flag it carries, set here to the opposite).
    bool VisitAndMerge(std::uint16_t port, bool moderatorOnRecord) {
        LobbyManager::moderatorOnLocal = !moderatorOnRecord;
        return Visit(port, player) && FramesUntil([&] { return LobbyManager::moderatorOnLocal == moderatorOnRecord; });
    }
    std::unique_ptr<::server::ServerStore> Store() {
        std::string error;
        // Opens a new store on each call, so the checks read what the hosts have written to the
        // database and not something kept from an earlier look.
        auto store = ::server::OpenServerStore(url_, error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    MainData StoredLedger() {
        auto store = Store();
        const auto state = store->GetLedger(player.userId);
        EXPECT_TRUE(state);
        const auto ledger = state ? ::server::ReadLedgerBlock(state->block) : std::nullopt;
        EXPECT_TRUE(ledger) << "the stored block reads as a ledger";
        // After a failed read an empty ledger is returned, so the caller's comparisons still run
        // and report their own differences.
        return ledger.value_or(MainData());
    }

    bool FramesUntil(const std::function<bool()>& done) {
        // At least 20 seconds of sleeping in all. The frames drive the client alone; the hosts run
        // by themselves in their processes meanwhile.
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
    std::filesystem::path folder_;
    std::unique_ptr<platform::SqlConnection> admin_;
    // Declared before hosts_, so the folders are destroyed after the hosts that use them. A
    // std::list keeps its elements in place as others are added.
    std::list<test_support::ScratchDir> folders_;
    std::list<test_support::ChildProcess> hosts_;
};

// Follows one balance across both hosts: 120 from the game, 150 after the grant of 30 is paid by
// the second host, and still 150 back on the first.
TEST_F(SharedStore, OnePlayersLedgerAndGrantsAreOneRecordOnBothHosts) {
    const std::uint16_t first = StartHost();
    const std::uint16_t second = StartHost();

    MainData& ledger = SavesManager::mainData();
    ledger.bd = 120;
    ledger.totalMaxDNKMulti = 900;  // only the servers raise this one
    // The visit hands over the stored ledger, so the new values have to be saved before
    // connecting.
    ledger.FullSave();
    ASSERT_TRUE(VisitAndMerge(first, false));
    EXPECT_EQ(SavesManager::mainData().bd, 120);
    EXPECT_EQ(SavesManager::mainData().totalMaxDNKMulti, 0) << "a first contact starts the server's totals at zero";
    EXPECT_EQ(StoredLedger().bd, 120);

    // A grant of 30 DNA waits in the shared store, and the player is made a moderator there.
    {
        auto store = Store();
        ASSERT_TRUE(store->AddGrant(player.userId, 0, 30, 0, 2));
        ASSERT_TRUE(store->SetFlags(player.userId, ::server::kModerator));
    }
    ASSERT_TRUE(VisitAndMerge(second, true)) << "the second host knows the id, its secret and its flags";
    EXPECT_EQ(SavesManager::mainData().bd, 150) << "the grant came with the second host's answer";
    EXPECT_EQ(StoredLedger().bd, 150);
    // The grant has left the waiting list, so the first host finds nothing to pay again on the
    // next visit.
    EXPECT_TRUE(Store()->PendingGrants(player.userId).empty());

    // Back on the first host: nothing lost, nothing paid twice.
    ASSERT_TRUE(VisitAndMerge(first, true));
    // This host last answered with 120, so 150 shows that it reads the shared record again rather
    // than keeping its own.
    EXPECT_EQ(SavesManager::mainData().bd, 150);
    EXPECT_EQ(StoredLedger().bd, 150);
    EXPECT_EQ(SavesManager::mainData().totalMaxDNKMulti, 0);

    multiplayer::ConnectData impostor = player;
    // The same id with another secret. The id was first registered through the first host, yet the
    // second one has to refuse it.
    impostor.secret.fill(6);
    EXPECT_FALSE(Visit(second, impostor));
    ASSERT_TRUE(ended);
    EXPECT_EQ(*ended, (std::pair<std::uint8_t, std::uint8_t>{6, 1})) << "the id is registered with the other secret";
}

}  // namespace
}  // namespace vantrel::server
