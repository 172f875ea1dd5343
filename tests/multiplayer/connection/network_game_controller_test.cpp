/*
 * Covers the way into the lobby or a game room, from parsing addresses to the message shown when a
 * connection ends. The first tests call static functions without a network. The OnlineFlow tests
 * run frames of a real runtime against a lobby server in a child process, a room in the same world
 * or a port where nobody answers, and watch two results: the lobby callback and the list of
 * messages. The lobby address, port and server list are static, so whoever changes them must
 * restore them for the next test.
 */
#include "multiplayer/connection/network_game_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/templates/screen_templates.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/screen_templates.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "net/session/server.h"
#include "storage/prefs/player_prefs.h"
#include "storage/prefs/user_id.h"
#include "storage/scratch_store.h"
#include "support/child_process.h"
#include "support/runtime_fixture.h"

namespace vantrel::multiplayer {
namespace {

using namespace std::chrono_literals;
using MyFramework::MyPlayerPrefs;

TEST(DisconnectMessages, EachCodeHasItsTextAndButtons) {
    using A = DisconnectAction;
    const std::string lost = "Соединение с сервером потеряно";
    const std::string banned =
        "\nYou have been temporarily banned from the game. There are 0 days left.\n"
        "If you do not agree -contact us on our social networks.";
    struct Case {
        std::uint8_t type1, type2;
        std::vector<std::string> keys;
        std::string tail, button1;
        A action1;
        std::string button2;
        A action2;
    };
    // The keys are texts listed apart from the tail, which is a finished string. Codes without a
    // row of their own, such as 200 and 6, fall back to the lost connection text with both numbers
    // in the tail, as in "200_5".
    const Case cases[] = {
        {3, 0, {"Время истекло", lost}, "", "Повторить", A::Reconnect, "Назад", A::Back},
        {7, 1, {}, "You have been kicked out of the game", "Повторить", A::Reconnect, "Назад", A::Back},
        {9, 0, {"Старая версия"}, "", "Обновить", A::Update, "Назад", A::Back},
        {13, 0, {"Комната заполнена"}, "", "Назад", A::Reconnect, "", A::None},
        {14, 0, {}, banned, "Повторить", A::Reconnect, "Назад", A::Back},
        {200, 5, {lost}, "\n\nError code: 200_5", "Повторить", A::Reconnect, "Назад", A::Back},
        {6, 1, {lost}, "\n\nError code: 6_1", "Повторить", A::Reconnect, "Назад", A::Back},
    };
    for (const Case& c : cases) {
        const DisconnectMessage m = DisconnectMessageFor(c.type1, c.type2);
        SCOPED_TRACE(int(c.type1));
        EXPECT_TRUE(m.shown);
        EXPECT_EQ(m.keys, c.keys);
        EXPECT_EQ(m.tail, c.tail);
        EXPECT_EQ(m.button1, c.button1);
        EXPECT_EQ(m.action1, c.action1);
        EXPECT_EQ(m.button2, c.button2);
        EXPECT_EQ(m.action2, c.action2);
    }
    EXPECT_FALSE(DisconnectMessageFor(4, 0).shown) << "the client's own close shows nothing";
    // For code 14 the second number is the count of days left: 0 in the table above, 3 here.
    EXPECT_NE(DisconnectMessageFor(14, 3).tail.find("There are 3 days left."), std::string::npos);
}

TEST(NetworkGameController, ThePasswordResetDatagramCarriesVersionAndMail) {
    // Seven bytes come before the mail, the last two of them holding its length, 3 for "a@b". An
    // empty mail therefore leaves a datagram of 7 bytes.
    const std::vector<std::uint8_t> expected{11, 21, 0, 0, 0, 3, 0, 'a', '@', 'b'};
    EXPECT_EQ(NetworkGameController::ResetPasswordDatagram("a@b"), expected);
    EXPECT_EQ(NetworkGameController::ResetPasswordDatagram("").size(), 7u);
}

TEST(NetworkGameController, TheLobbyIsGivenAsHostAndPort) {
    struct Case {
        std::string text;
        bool ok;
        std::string host;
        std::uint16_t port;
    };
    // Without a port 20021 is taken. An IPv6 address needs brackets to carry a port, since a bare
    // "::1" is read as an address alone. Port 0, a port above 65535, a port that is no number and
    // a host name are all refused.
    const Case cases[] = {
        {"127.0.0.1", true, "127.0.0.1", 20021},
        {"10.0.0.2:3000", true, "10.0.0.2", 3000},
        {"[::1]:5", true, "::1", 5},
        {"::1", true, "::1", 20021},
        {"127.0.0.1:0", false, "", 0},
        {"127.0.0.1:70000", false, "", 0},
        {"127.0.0.1:x", false, "", 0},
        {"lobby.example", false, "", 0},
        {"", false, "", 0},
        {"[::1", false, "", 0},
    };
    for (const Case& c : cases) {
        // Marker values show that a refused text changes neither the address nor the port.
        NetworkGameController::lobbyAddress = "before";
        NetworkGameController::lobbyPort = 1;
        EXPECT_EQ(NetworkGameController::SetLobby(c.text), c.ok) << c.text;
        EXPECT_EQ(NetworkGameController::lobbyAddress, c.ok ? c.host : "before") << c.text;
        EXPECT_EQ(NetworkGameController::lobbyPort, c.ok ? c.port : 1) << c.text;
    }
    NetworkGameController::lobbyAddress.clear();
    NetworkGameController::lobbyPort = MyFramework::Network::kLobbyPort;
}

TEST(NetworkGameController, TheLobbyServersToPingAreAListOfHostsAndPorts) {
    // A copy, not a reference, so the list can be put back at the end. The checks below expect the
    // default list, which holds as long as other tests restore it.
    const auto before = NetworkGameController::lobbyServers;
    ASSERT_EQ(before.size(), 1u) << "the local server unless configured";
    EXPECT_EQ(before[0].ip, "127.0.0.1");
    EXPECT_EQ(before[0].port, MyFramework::Network::kLobbyPort);

    // An empty list is refused and leaves the present one in place.
    EXPECT_FALSE(NetworkGameController::SetLobbyServers({}));
    EXPECT_FALSE(NetworkGameController::SetLobbyServers({"10.0.0.2", "lobby.example"})) << "one bad entry refuses all";
    EXPECT_EQ(NetworkGameController::lobbyServers.size(), 1u);

    ASSERT_TRUE(NetworkGameController::SetLobbyServers({"10.0.0.2", "[::1]:3000", "192.0.2.7:20022"}));
    const auto& servers = NetworkGameController::lobbyServers;
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers[0].ip, "10.0.0.2");
    EXPECT_EQ(servers[0].port, 20021);
    EXPECT_EQ(servers[1].ip, "::1");
    EXPECT_EQ(servers[1].port, 3000);
    // The name is the entry as it was written, port included.
    EXPECT_EQ(servers[2].name, "192.0.2.7:20022");
    EXPECT_TRUE(servers[2].enable);
    NetworkGameController::lobbyServers = before;
}

// The controller against the real lobby server as a process on loopback.
class OnlineFlow : public engine_test::RuntimeFixture {
protected:
    // The preferences are configured and loaded before the controller exists, because connecting
    // sends the user id and secret kept there. The message screen is registered so that the
    // connecting box can be built from its template.
    OnlineFlow() : folder(storage_test::ScratchFolder("online")) {
        MyPlayerPrefs::Configure(storage_test::FastSettings(folder, "4242"));
        MyPlayerPrefs::Load();
        // As in every scene of the game: the dispatcher carries the sessions' callbacks, and
        // messages come in the game's box.
        world().CreateObject("MyFrameworksManager").AddComponent<MyFramework::MyFrameworksManager>();
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::ScreenTemplates::Register("ScreenMessage", content::BuildScreenMessage);
        auto& object = world().CreateObject("NetworkGameController");
        controller = &object.AddComponent<NetworkGameController>();
        controller->onLobby = [this] { ++lobbies; };
        controller->onMessage = [this](const DisconnectMessage& m) { messages.push_back(m); };
    }
    // Objects go first, while the preferences are still open, and the folder is removed after they
    // are closed. The static lobby settings return to their defaults last.
    ~OnlineFlow() override {
        world().DestroyAll();
        MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
        NetworkGameController::lobbyAddress.clear();
        NetworkGameController::lobbyPort = MyFramework::Network::kLobbyPort;
        NetworkGameController::lobbyServers = {{"127.0.0.1", "127.0.0.1", 0, true, MyFramework::Network::kLobbyPort}};
    }
    std::uint16_t StartServer() {
        const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
        server.emplace(test_support::BuildDir() + "/vantrel-server",
                       std::vector<std::string>{"--data-dir", data.Path(), "--port", std::to_string(port), "--role", "lobby"});
        // Waits until the server reports that it is listening, so a client does not connect too
        // early. A failed check does not stop the test here: the port is returned either way.
        const auto line = server->ReadLine(60s);
        EXPECT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
        return port;
    }
    // Runs frames until the condition holds or the limit is reached, and returns its final state.
    // With a sleep of 1 ms per frame, the default limit lasts at least 4 s and a limit of 60000 at
    // least a minute.
    bool FramesUntil(const std::function<bool()>& done, int limit = 4000) {
        for (int i = 0; i < limit && !done(); ++i) {
            runtime.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    std::filesystem::path folder;
    test_support::ScratchDir data;
    // Declared after the data folder and so destroyed before it.
    std::optional<test_support::ChildProcess> server;
    NetworkGameController* controller = nullptr;
    int lobbies = 0;
    std::vector<DisconnectMessage> messages;
};

TEST_F(OnlineFlow, TheInstallReachesTheLobbyWithItsIdAndSecret) {
    ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(StartServer())));
    NetworkGameController::ConnectClientToLobby(false);
    // A message ends the wait too, so a refusal shows up at once instead of using up all the
    // frames.
    ASSERT_TRUE(FramesUntil([&] { return lobbies == 1 || !messages.empty(); }));
    EXPECT_EQ(lobbies, 1);
    EXPECT_TRUE(messages.empty());
    // These are the bytes the controller prepared for the connection, parsed back to compare them
    // with the stored identity.
    const auto sent = ConnectData::FromBytes(NetworkGameController::bytesToConnect);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->userId, MyFramework::UserID::GetUserId());
    const auto secret = MyFramework::UserID::GetUserSecret();
    EXPECT_TRUE(std::equal(secret.begin(), secret.end(), sent->secret.begin()));

    // Opening the lobby again drops the first session; its own close shows nothing.
    NetworkGameController::ConnectClientToLobby(false);
    // The count reaches 2 because the first visit is still included.
    ASSERT_TRUE(FramesUntil([&] { return lobbies == 2 || !messages.empty(); }));
    EXPECT_TRUE(messages.empty());

    // Another install that claims this id with its own secret is refused.
    MyPlayerPrefs::SetBytes("user_secret", std::vector<std::uint8_t>(32, 9));
    // Without this the cached secret would be sent again and the server would accept it. The id
    // stays the same, so the server sees a known id with a different secret.
    MyFramework::UserID::ForgetCachedIds();
    NetworkGameController::ConnectClientToLobby(false);
    ASSERT_TRUE(FramesUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].tail, "\n\nError code: 6_1");
}

TEST_F(OnlineFlow, TheLobbyIsTheServerOfTheListThatAnswersThePing) {
    const test_support::SilentUdpPort nobody;
    const std::string silent = "127.0.0.1:" + std::to_string(nobody.Port());
    const std::string lobby = "127.0.0.1:" + std::to_string(StartServer());
    // The silent server stands first, so taking the first entry without a ping would fail the
    // test.
    ASSERT_TRUE(NetworkGameController::SetLobbyServers({silent, lobby}));
    NetworkGameController::Reconnect();
    EXPECT_TRUE(MyFramework::ScreenMessage::obj) << "the connecting box stands while the servers are pinged";
    // The larger limit leaves time for the pings to the silent port to run out.
    ASSERT_TRUE(FramesUntil([&] { return lobbies == 1 || !messages.empty(); }, 60000));
    EXPECT_EQ(lobbies, 1);
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(controller->ping);
    // The value for no answer is greater than a measured ping, which is why the check on the
    // second server can use "less than".
    EXPECT_EQ(controller->ping->servers[0].ping, MyFramework::Network::PingSeries::kNoAnswer);
    EXPECT_LT(controller->ping->servers[1].ping, MyFramework::Network::PingSeries::kNoAnswer);
}

TEST_F(OnlineFlow, CancellingTheSearchLeavesThePlayerOutOfTheLobby) {
    ASSERT_TRUE(NetworkGameController::SetLobbyServers({"127.0.0.1:" + std::to_string(StartServer())}));
    int left = 0;
    controller->onLeave = [&left] { ++left; };
    NetworkGameController::Reconnect();
    // The box must exist already, as its first button is what cancels the search.
    engine::Object* box = MyFramework::ScreenMessage::obj.TryGet();
    ASSERT_NE(box, nullptr);
    box->GetComponent<MyFramework::ScreenMessage>()->Action1();  // "Отмена"
    EXPECT_EQ(left, 1);
    // Long past the ping and the connection of the uncancelled search (see the test above).
    FramesUntil([&] { return lobbies > 0 || !messages.empty(); }, 4000);
    EXPECT_EQ(lobbies, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(controller->lobbyClient.Alive());
}

TEST_F(OnlineFlow, WhenNoServerOfTheListAnswersThePlayerIsToldOfATimeOut) {
    const test_support::SilentUdpPort nobody;
    ASSERT_TRUE(NetworkGameController::SetLobbyServers({"127.0.0.1:" + std::to_string(nobody.Port())}));
    NetworkGameController::Reconnect();
    ASSERT_TRUE(FramesUntil([&] { return !messages.empty(); }, 60000));
    EXPECT_EQ(lobbies, 0);
    // The same keys as for code 3 in the table of messages, though no session was ever opened.
    EXPECT_EQ(messages[0].keys, (std::vector<std::string>{"Время истекло", "Соединение с сервером потеряно"}));
    EXPECT_FALSE(controller->lobbyClient.Alive()) << "no session was opened";
}

TEST_F(OnlineFlow, AFullRoomTurnsThePlayerBackToTheLobby) {
    auto& room = world().CreateObject("Room").AddComponent<MyFramework::Network::Server>();
    room.playerLimit = 1;
    // Port 0 lets the system choose a free one, which is read back through Port().
    room.StartConnect(0);
    auto& first = world().CreateObject("First").AddComponent<MyFramework::Network::Client>();
    first.SetConnectDataSource([] { return std::vector<std::uint8_t>{1, 'x'}; });
    first.StartConnect("127.0.0.1", room.Port());
    // The only place has to be taken before the controller tries, or it could get in itself.
    ASSERT_TRUE(FramesUntil([&] { return room.ClientCount() == 1; }));

    const test_support::SilentUdpPort nobody;
    // The lobby is set to a silent port on the same host, so the message about a full room can
    // come from the room alone.
    ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(nobody.Port())));
    NetworkGameController::ConnectClientToGame(room.Port());
    ASSERT_TRUE(FramesUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].keys, std::vector<std::string>{"Комната заполнена"});
    EXPECT_EQ(messages[0].button1, "Назад");
    EXPECT_EQ(messages[0].action1, DisconnectAction::Reconnect) << "its one button goes back into the lobby";
    EXPECT_EQ(room.ClientCount(), 1u);
}

TEST_F(OnlineFlow, NoServerEndsInTheMessageOfItsCode) {
    const test_support::SilentUdpPort nobody;
    // With port 0 the address below would be refused by SetLobby.
    ASSERT_GT(nobody.Port(), 0);
    ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(nobody.Port())));
    NetworkGameController::ConnectClientToLobby(false);
    // Connects directly, without the ping over the list, so the message comes when the connection
    // attempt itself gives up.
    ASSERT_TRUE(FramesUntil([&] { return !messages.empty(); }, 60000));
    EXPECT_EQ(lobbies, 0);
    EXPECT_EQ(messages[0].button1, "Повторить");
    EXPECT_EQ(messages[0].action1, DisconnectAction::Reconnect);
}

}  // namespace
}  // namespace vantrel::multiplayer
